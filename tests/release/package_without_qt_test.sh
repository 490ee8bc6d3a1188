#!/usr/bin/env bash
# make-deb refuses a tree whose window does not link Qt Widgets: the Depends line would lack it.
#   package_without_qt_test.sh SOURCE-ROOT CONFIGURED-PACKAGING-DIR WORKDIR
set -u
root=$1 packaging=$2 work=$3
rm -rf "$work"
mkdir -p "$work/tree/packaging"
cp -r "$packaging/debian" "$work/tree/packaging/"
# A tree that installs a program linking only the C library under both names.
cat > "$work/tree/cmake_install.cmake" <<CMAKE
file(INSTALL DESTINATION "\${CMAKE_INSTALL_PREFIX}/bin" TYPE PROGRAM FILES /bin/true RENAME vuvuvive)
file(INSTALL DESTINATION "\${CMAKE_INSTALL_PREFIX}/bin" TYPE PROGRAM FILES /bin/true RENAME naming-cli)
file(INSTALL DESTINATION "\${CMAKE_INSTALL_PREFIX}/share/man/man1" TYPE FILE FILES "$packaging/man/naming-cli.1")
CMAKE
"$root/packaging/make-deb" "$work/tree" "$work/out" > "$work/stdout" 2> "$work/stderr"
status=$?
cat "$work/stderr"
if [[ $status -eq 0 ]]; then
  echo "FAIL: make-deb built a package without Qt Widgets: $(cat "$work/stdout")"
  exit 1
fi
if ! grep -q 'lacks the Qt Widgets library' "$work/stderr"; then
  echo "FAIL: make-deb failed for another reason"
  exit 1
fi
if compgen -G "$work/out/*.deb" > /dev/null; then
  echo "FAIL: a .deb was left behind"
  exit 1
fi
echo "make-deb: refuses a window without Qt Widgets"
