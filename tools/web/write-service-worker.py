#!/usr/bin/env python3
"""Writes SITE_DIR/service-worker.js from its template (src/host/web/page/service-worker.js):
the list of every other file of the site, and the name of the worker's cache, made of VERSION
and a hash of those files and of the template, so that a changed file is a new version.

Usage: tools/web/write-service-worker.py TEMPLATE SITE_DIR VERSION
"""
import hashlib
import json
import pathlib
import sys

kWorker = 'service-worker.js'
kHashDigits = 16


def site_files(site):
    return sorted(path.relative_to(site).as_posix() for path in site.rglob('*')
                  if path.is_file() and not path.name.startswith('.') and path.name != kWorker)


def main():
    if len(sys.argv) != 4:
        sys.exit('usage: write-service-worker.py TEMPLATE SITE_DIR VERSION')
    template, site, version = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
    names = site_files(site)
    text = template.read_text(encoding='utf-8')
    # The worker's own code is part of the version too.
    digest = hashlib.sha256(text.encode())
    for name in names:
        digest.update(name.encode() + b'\0')
        digest.update(hashlib.sha256((site / name).read_bytes()).digest())
    cache_name = f'mofuta-{version}-{digest.hexdigest()[:kHashDigits]}'
    # The list goes inside a JavaScript string: JSON with its quotes and backslashes escaped.
    listed = json.dumps(names).replace('\\', '\\\\').replace("'", "\\'")
    for placeholder in ('@MOFUTA_CACHE_NAME@', '@MOFUTA_SITE_FILES@'):
        if placeholder not in text:
            sys.exit(f'write-service-worker.py: {template} has no {placeholder}')
    text = text.replace('@MOFUTA_CACHE_NAME@', cache_name).replace('@MOFUTA_SITE_FILES@', listed)
    (site / kWorker).write_text(text, encoding='utf-8')
    print(f'write-service-worker.py: {len(names)} files in cache {cache_name}')


main()
