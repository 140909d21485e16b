#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the guide as the build made it: every page of docs/guide became a page in Russian
whose title is its heading, every link between pages reaches a page and the part it names, every picture is
a PNG that is there, and the first page's contents list every other page.

    check_pages.py <source folder (docs/guide)> <built folder>
"""
import sys
from html.parser import HTMLParser
from pathlib import Path
from urllib.parse import unquote, urlsplit


class Page(HTMLParser):
    def __init__(self):
        super().__init__()
        self.ids, self.links, self.pictures = set(), [], []
        self.lang, self.title, self.heading = None, "", ""
        self._in = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if "id" in attrs:
            self.ids.add(attrs["id"])
        if tag == "html":
            self.lang = attrs.get("lang")
        elif tag == "a" and "href" in attrs:
            self.links.append(attrs["href"])
        elif tag == "img":
            self.pictures.append(attrs.get("src", ""))
        elif tag in ("title", "h1") and not (tag == "h1" and self.heading):
            self._in = tag

    def handle_endtag(self, tag):
        if tag == self._in:
            self._in = None

    def handle_data(self, data):
        if self._in == "title":
            self.title += data
        elif self._in == "h1":
            self.heading += data


def main(source, built):
    faults = []
    names = sorted(p.stem + ".html" for p in source.glob("*.md"))
    pages = {}
    for name in names:
        path = built / name
        if not path.is_file():
            faults.append(f"{name}: not built from {name[:-5]}.md")
            continue
        page = Page()
        page.feed(path.read_text(encoding="utf-8"))
        pages[name] = page
        if page.lang != "ru":
            faults.append(f"{name}: lang is {page.lang!r}, not 'ru'")
        title, heading = " ".join(page.title.split()), " ".join(page.heading.split())
        if not heading or not title.startswith(heading + " — "):
            faults.append(f"{name}: the title {page.title!r} does not begin with the page's heading {page.heading!r}")
    for name, page in pages.items():
        for link in page.links:
            parts = urlsplit(link)
            if parts.scheme in ("http", "https", "mailto"):
                continue
            target = unquote(parts.path) or name
            if target not in pages:
                faults.append(f"{name}: the link {link} reaches no page of the guide")
                continue
            if parts.fragment and unquote(parts.fragment) not in pages[target].ids:
                faults.append(f"{name}: the link {link} names no part of {target}")
        for picture in page.pictures:
            path = built / unquote(picture)
            if not path.is_file() or path.read_bytes()[:8] != b"\x89PNG\r\n\x1a\n":
                faults.append(f"{name}: the picture {picture} is not a PNG file of the guide")
    if "index.html" in pages:
        listed = {unquote(urlsplit(link).path) for link in pages["index.html"].links}
        faults += [f"index.html: the contents do not list {name}" for name in sorted(set(pages) - listed - {"index.html"})]
    else:
        faults.append("index.html: missing")
    for fault in faults:
        print("FAIL:", fault)
    print(f"{len(pages)} pages, {sum(len(p.links) for p in pages.values())} links, "
          f"{sum(len(p.pictures) for p in pages.values())} pictures checked")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(Path(sys.argv[1]), Path(sys.argv[2])))
