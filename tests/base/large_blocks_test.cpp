// The heap's placing of large blocks, as start-up sets it for the whole run,
// and as the filter sets it for its own.
#include "large_blocks.h"

#include <QTest>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

class LargeBlocksTest : public QObject {
  Q_OBJECT

 private slots:
  void mapsLargeBlocksApart();
  void keepsLargeBlocksInHeapAfterwards();
};

// Once set, a block of a megabyte is mapped on its own, and so gives its
// memory back when freed, even after a larger mapped block was freed: by
// itself, the C library would have raised its threshold above it.
void LargeBlocksTest::mapsLargeBlocksApart() {
#if defined(__SANITIZE_ADDRESS__)
  QSKIP("AddressSanitizer has an allocator of its own");
#elif !defined(__GLIBC__)
  QSKIP("the placing of blocks is the GNU C library's");
#else
  MapLargeBlocksApart();
  MapLargeBlocksApart();  // idempotent
  { const QByteArray larger(8 << 20, 'x'); }
  const size_t mappedBefore = mallinfo2().hblkhd;
  const QByteArray block(1 << 20, 'x');
  QVERIFY2(mallinfo2().hblkhd >= mappedBefore + block.size(), "the block came from the heap");
#endif
}

// The filter's choice, made after start-up's: a block of a megabyte comes
// from the heap, and its memory, freed, serves the next block of its size.
void LargeBlocksTest::keepsLargeBlocksInHeapAfterwards() {
#if defined(__SANITIZE_ADDRESS__)
  QSKIP("AddressSanitizer has an allocator of its own");
#elif !defined(__GLIBC__)
  QSKIP("the placing of blocks is the GNU C library's");
#else
  MapLargeBlocksApart();
  KeepLargeBlocksInHeap();
  const size_t mappedBefore = mallinfo2().hblkhd;
  const char* first = nullptr;
  {
    const QByteArray block(1 << 20, 'x');
    QCOMPARE(mallinfo2().hblkhd, mappedBefore);
    first = block.constData();
  }
  const QByteArray next(1 << 20, 'y');
  QCOMPARE(next.constData(), first);
#endif
}

QTEST_GUILESS_MAIN(LargeBlocksTest)
#include "large_blocks_test.moc"
