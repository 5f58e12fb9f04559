# The Debian package, built by `make package` with CPack.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/debian/conffiles "${NIBBLECRYPT_DEFAULTS_FILE}\n")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nibblecrypt)
set(CPACK_PACKAGE_VENDOR "nibblecrypt")
# The package must name a maintainer with an address. The project has no
# domain or mailbox of its own yet, so the address is under .invalid, which
# is reserved never to exist: well-formed, and no mail goes to whoever holds
# a real domain of that name. Replace it once there is an address that is read.
set(CPACK_PACKAGE_CONTACT "nibblecrypt developers <developers@nibblecrypt.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "encipher text into letters a to p and back")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"A small window with two text boxes: text typed or pasted into the upper
box becomes cipher text in the lower one, two letters from a to p for
every byte, and back. The key, up to ten bytes, is set in the window and
remembered in the desktop's keyring (the Secret Service), or comes from
the user's settings file; an administrator can set one for every user in
/etc/xdg/nibblecrypt/nibblecrypt.conf.
.
The cipher is a simple stream cipher without integrity protection: it
keeps a text from a casual glance, not from a determined attacker.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# QtKeychain (found by shlibdeps) loads libsecret only at run time, so it is
# named here; without a Secret Service the key can serve one session only.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsecret-1-0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/debian/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
