#!/usr/bin/env python3
"""Packs the WebAssembly that Emscripten inlined into the page: gzip, then base64, into the
page's PackedWasm element, which the page unpacks with the browser's DecompressionStream. The
page stays one file, at about half the size: base64 of the plain module takes a third more
than the module, of the packed one a third more than its gzip, which is under half the module.

    pack_wasm.py PAGE    rewrites PAGE in place
"""
import base64
import gzip
import re
import sys
from pathlib import Path

# How Emscripten inlines the module (-sSINGLE_FILE): a data URL of base64 (the runtime also
# names the bare prefix, which has nothing after it), and the page's place for the packed one.
INLINED = re.compile(r"data:application/octet-stream;base64,([A-Za-z0-9+/=]+)")
PLACEHOLDER = "@PACKED_WASM@"


def main() -> None:
    page = Path(sys.argv[1])
    text = page.read_text(encoding="utf-8")
    inlined = list(INLINED.finditer(text))
    if len(inlined) != 1 or text.count(PLACEHOLDER) != 1:
        sys.exit(f"pack_wasm.py: {page} has no single inlined module or no single {PLACEHOLDER}")
    start, end = inlined[0].span(1)
    module = base64.b64decode(text[start:end])
    # mtime=0: the same module packs to the same bytes, so the page builds reproducibly.
    packed = base64.b64encode(gzip.compress(module, compresslevel=9, mtime=0)).decode("ascii")
    # The inlined copy is left empty: the page hands the runtime the unpacked module instead.
    text = text[:start] + text[end:]
    page.write_text(text.replace(PLACEHOLDER, packed), encoding="utf-8")


if __name__ == "__main__":
    main()
