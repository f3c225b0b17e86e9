#!/usr/bin/env python3
"""check_text_kept.py QUARV DIR...: cleans every page under the folders with
default options and checks that the text of each written page is what the
page held before: its characters outside markup, script and style, decoded
in the page's declared encoding, with white space left out (pretty-printing
moves it). Prints the pages that differ and the counts."""
import html.parser
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

PREFIX = 1024
XML_DECL = re.compile(rb'^<\?xml\s[^>]*?encoding\s*=\s*["\']([A-Za-z0-9._:+-]+)["\']')
META = re.compile(rb'<meta\s[^>]*?charset\s*=\s*["\']?\s*([A-Za-z0-9._:+-]+)', re.I)


def declared(data):
    match = XML_DECL.match(data[:PREFIX]) or META.search(data[:PREFIX])
    return match.group(1).decode('ascii') if match else None


def decode(data, fallback):
    if data.startswith(b'\xef\xbb\xbf'):
        return data[3:].decode('utf-8', 'replace')
    name = declared(data) or fallback
    try:
        return data.decode(name, 'replace')
    except LookupError:
        return data.decode(fallback, 'replace')


class Text(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []
        self.code = 0  # inside script or style, whose content is code, not text

    def handle_starttag(self, tag, attrs):
        if tag in ('script', 'style'):
            self.code += 1

    def handle_endtag(self, tag):
        if tag in ('script', 'style') and self.code:
            self.code -= 1

    def handle_data(self, data):
        if not self.code:
            self.parts.append(data)


def text_of(markup):
    parser = Text()
    parser.feed(markup)
    parser.close()
    # Pretty-printing adds and moves white space between elements; the
    # characters themselves must all stay, in order.
    return ''.join(''.join(parser.parts).split())


def check(quarv, path):
    with open(path, 'rb') as f:
        data = f.read()
    run = subprocess.run([quarv, '-q', path], capture_output=True)
    if not run.stdout:
        return path, 'not written'
    before = text_of(decode(data, 'latin-1'))
    # Without a declaration the output is US-ASCII with references.
    after = text_of(decode(run.stdout, 'ascii'))
    return path, 'same' if before == after else 'differs'


def main():
    quarv, folders = sys.argv[1], sys.argv[2:]
    pages = [os.path.join(root, name) for folder in folders for root, _, names in os.walk(folder)
             for name in names if name.endswith(('.html', '.htm'))]
    counts = {'same': 0, 'differs': 0, 'not written': 0}
    with ThreadPoolExecutor(max_workers=4) as pool:
        for path, verdict in pool.map(lambda p: check(quarv, p), sorted(pages)):
            counts[verdict] += 1
            if verdict == 'differs':
                print('differs:', path)
    print(f"{len(pages)} pages: {counts['same'] + counts['differs']} written and checked, "
          f"{counts['differs']} differ, {counts['not written']} not written")


if __name__ == '__main__':
    main()
