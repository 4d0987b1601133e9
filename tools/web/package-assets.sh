#!/bin/bash
# Splits the native build's generated assets into the two packages the web page loads:
#   SITE_DIR/assets-boot.data  the files the game reads up to its first title frames
#                              (tools/web/boot-assets.txt), and every font cut to the characters
#                              of the game's own texts, under the same name and family;
#   SITE_DIR/assets-rest.data  every other file, and the fonts whole, which replace the cut ones.
# Both land under /assets/ in the page's file system. The web server gzips them as it serves.
#
# Usage: tools/web/package-assets.sh ASSETS_DIR SITE_DIR
#   e.g. tools/web/package-assets.sh build/assets build-web/site
# Needs pyftsubset (Debian's fonttools, in tools/web/packages.txt).
set -euo pipefail

fail() {
    echo "package-assets.sh: $*" >&2
    exit 1
}

[[ $# -eq 2 ]] || { echo "usage: tools/web/package-assets.sh ASSETS_DIR SITE_DIR" >&2; exit 2; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sources=$here/../../src
assets=$(cd "$1" 2>/dev/null && pwd) || fail "no assets folder $1"
site=$2
command -v pyftsubset >/dev/null ||
    fail "pyftsubset is missing: install the Debian package fonttools (tools/web/packages.txt)"
mkdir -p "$site"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every asset file, dotfiles (the build's stamp) left out.
mapfile -t all_files < <(cd "$assets" && find . -type f ! -name '.*' -printf '%P\n' | LC_ALL=C sort)
is_font() { [[ ${1,,} == *.ttf || ${1,,} == *.otf ]]; }

declare -A in_boot=()
shopt -s nullglob
while IFS= read -r line; do
    pattern=${line%%#*}
    pattern=${pattern%"${pattern##*[![:space:]]}"}
    [[ -z $pattern ]] && continue
    matches=()
    for match in "$assets"/$pattern; do
        [[ -f $match ]] && matches+=("${match#"$assets"/}")
    done
    ((${#matches[@]})) || fail "tools/web/boot-assets.txt: '$pattern' names no file in $assets"
    for match in "${matches[@]}"; do in_boot[$match]=1; done
done <"$here/boot-assets.txt"
shopt -u nullglob

python3 "$here/font-characters.py" "$assets" "$sources" >"$work/characters.txt"

boot_list=$work/boot.list
rest_list=$work/rest.list
: >"$boot_list"
: >"$rest_list"
for file in "${all_files[@]}"; do
    if is_font "$file"; then
        # Hinting and layout tables stay, so the cut font draws its glyphs as the whole one does.
        cut=$work/cut/$file
        mkdir -p "$(dirname "$cut")"
        pyftsubset "$assets/$file" --text-file="$work/characters.txt" --output-file="$cut" \
            --layout-features='*' --name-IDs='*' --name-legacy --name-languages='*' \
            --notdef-outline
        printf '%s\t%s\n' "$file" "$cut" >>"$boot_list"
        printf '%s\t%s\n' "$file" "$assets/$file" >>"$rest_list"
    elif [[ -n ${in_boot[$file]:-} ]]; then
        printf '%s\t%s\n' "$file" "$assets/$file" >>"$boot_list"
    else
        printf '%s\t%s\n' "$file" "$assets/$file" >>"$rest_list"
    fi
done

python3 "$here/write-asset-package.py" "$site/assets-boot.data" <"$boot_list"
python3 "$here/write-asset-package.py" "$site/assets-rest.data" <"$rest_list"

for package in boot rest; do
    file=$site/assets-$package.data
    printf '%s: %d files, %d bytes, %d gzipped (-9)\n' "$file" \
        "$(wc -l <"$work/$package.list")" "$(stat -c %s "$file")" "$(gzip -9 -c "$file" | wc -c)"
done
