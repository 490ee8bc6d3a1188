#!/usr/bin/env bash
# The .deb of the README's command: lintian reports no error and no warning, a second package
# from the same tree has the same bytes, software centres keep its component, and the programs
# it holds answer --version.
#   package_test.sh SOURCE-ROOT WORKDIR APP-ID VERSION
set -u
root=$1 work=$2 id=$3 version=$4
fail=0
deb=$("$root/tools/package" "$work" 2> "$work.log") || { tail -n 40 "$work.log"; echo "FAIL: tools/package"; exit 1; }
echo "package: $deb"

lintian --fail-on error,warning --info "$deb" || { echo "FAIL: lintian"; fail=1; }

# Reproducible: another folder, another umask, a later time, the same bytes.
again=$( umask 077; "$root/packaging/make-deb" "$work/tree" "$work/again" ) || { echo "FAIL: second make-deb"; exit 1; }
if ! cmp "$deb" "$again"; then
  echo "FAIL: two packages from the same tree differ"
  fail=1
fi

files="$work/files"
rm -rf "$files"
dpkg-deb -x "$deb" "$files"
for program in naming-cli vuvuvive; do
  answer=$(env -u DISPLAY -u QT_QPA_PLATFORM "$files/usr/bin/$program" --version)
  [[ $answer == "$program $version" ]] || { echo "FAIL: packaged $program --version: [$answer]"; fail=1; }
done

# The web page beside the window, with the desktop entry that opens it in the browser.
page="$files/usr/share/vuvuvive/web/index.html"
grep -q 'Content-Security-Policy' "$page" 2>/dev/null || { echo "FAIL: no web page with its security policy at ${page#$files}"; fail=1; }
entry="$files/usr/share/applications/$id.chooser.desktop"
exec_line=$(grep '^Exec=' "$entry" 2>/dev/null)
[[ $exec_line == "Exec=xdg-open \"file:///usr/share/vuvuvive/web/index.html#choose\"" ]] ||
  { echo "FAIL: the page's desktop entry: [$exec_line]"; fail=1; }
grep -q '^Depends:.*xdg-utils' <(dpkg-deb -f "$deb") || { echo "FAIL: the package does not depend on xdg-utils"; fail=1; }

# What a software centre builds from the package keeps the component and an icon of 64 pixels.
if [[ -x /usr/libexec/appstreamcli-compose ]]; then
  catalog="$work/catalog"
  rm -rf "$catalog"
  appstreamcli compose --no-net --origin=vuvuvive --result-root="$catalog" "$files" ||
    { echo "FAIL: appstreamcli compose"; fail=1; }
  xml=$(zcat "$catalog"/usr/share/swcatalog/xml/vuvuvive.xml.gz 2>/dev/null)
  grep -q "<id>$id</id>" <<< "$xml" || { echo "FAIL: the catalog lost $id"; fail=1; }
  grep -q '<icon type="cached" width="64" height="64">' <<< "$xml" || { echo "FAIL: no 64 px icon in the catalog"; fail=1; }
fi
[[ $fail -eq 0 ]] && echo "debian package: all checks passed"
exit $fail
