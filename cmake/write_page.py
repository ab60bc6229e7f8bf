"""Writes the page as one file, the program inside, so that it opens from
file:// or any static server and fetches nothing:

    write_page.py page.html program.js program.wasm start_page.js out.html

The page names the script as <script src="program.js"></script>; that
element gets the program's script and start_page.js, whose
'@WASM_GZIP_BASE64@' becomes the WebAssembly, gzip-compressed, as base64.
"""

import base64
import gzip
import os
import sys


def main():
    page_path, script_path, wasm_path, start_path, out_path = sys.argv[1:]
    element = '<script src="%s"></script>' % os.path.basename(script_path)
    with open(page_path, encoding="utf-8") as f:
        page = f.read()
    with open(script_path, encoding="utf-8") as f:
        script = f.read()
    with open(start_path, encoding="utf-8") as f:
        start = f.read()
    with open(wasm_path, "rb") as f:
        # No time or name inside: the same program gives the same page.
        wasm = base64.b64encode(gzip.compress(f.read(), compresslevel=9, mtime=0)).decode("ascii")
    if page.count(element) != 1:
        sys.exit("%s has no single %s" % (page_path, element))
    if "@WASM_GZIP_BASE64@" not in start:
        sys.exit("%s has no @WASM_GZIP_BASE64@" % start_path)
    inside = script + "\n" + start.replace("@WASM_GZIP_BASE64@", wasm)
    # Inside a <script> element the first "</script" ends it, wherever it stands.
    if "</script" in inside.lower():
        sys.exit("the program's script holds \"</script\" and cannot stand inside the page")
    with open(out_path, "w", encoding="utf-8", newline="\n") as out:
        out.write(page.replace(element, "<script>\n" + inside + "</script>"))


if __name__ == "__main__":
    main()
