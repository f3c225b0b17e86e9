#!/usr/bin/env python3
"""Writes the pages the profile-guided build trains on into a folder.

The pages are generated, the same on every run, and mix what real pages
hold: documentation prose, navigation, tables, forms, scripts and styles,
entities, legacy presentational markup and the usual breakage (unclosed
paragraphs and list items, misnested inline elements, unquoted values).
"""
import pathlib
import random
import sys

WORDS = ("the server module request option value file directory section "
         "configuration example default client header returns table index "
         "character string command line output input page document element "
         "attribute encoding version release support user manual function "
         "parameter error warning message reference object system").split()


def sentence(rng, words=None):
    count = words or rng.randint(6, 18)
    text = " ".join(rng.choice(WORDS) for _ in range(count))
    return text[0].upper() + text[1:] + rng.choice(".,;:") + " "


def inline(rng):
    kind = rng.randrange(14)
    word = rng.choice(WORDS)
    if kind == 0:
        return f'<a href="{word}.html#{rng.choice(WORDS)}">{sentence(rng, 3)}</a> '
    if kind == 1:
        return f"<code>{word}_{rng.choice(WORDS)}()</code> "
    if kind == 2:
        return f"<em>{word}</em> "
    if kind == 3:
        return f"<strong>{word} {rng.choice(WORDS)}</strong> "
    if kind == 4:
        return f'<span class="{word}">{sentence(rng, 4)}</span>'
    if kind == 5:
        return "&lt;" + word + "&gt; &amp; &copy; &#8212; &nbsp;"
    if kind == 6:
        return f"<b><i>{word}</b></i> "  # misnested
    if kind == 7:
        return f'<img src="images/{word}.png" alt="{word}" width=16 height=16>'
    if kind == 8:
        return f"<font color=red size=2>{word}</font> "
    if kind == 9:
        return "caf\u00e9 na\u00efve \u00fcber \u2014 \u201cquoted\u201d "
    if kind == 10:
        return f"<a name={word}{rng.randrange(999)}></a>"
    if kind == 11:
        return f"<tt>{word}</tt><br>"
    return sentence(rng)


def paragraph(rng):
    body = "".join(inline(rng) for _ in range(rng.randint(3, 12)))
    closing = "</p>" if rng.random() < 0.7 else ""
    return f"<p>{body}{closing}\n"


def listing(rng):
    tag = rng.choice(("ul", "ol", "dl"))
    items = []
    for _ in range(rng.randint(2, 9)):
        if tag == "dl":
            items.append(f"<dt>{rng.choice(WORDS)}<dd>{sentence(rng)}\n")
        else:
            end = "</li>" if rng.random() < 0.5 else ""
            items.append(f"<li>{inline(rng)}{sentence(rng)}{end}\n")
    return f"<{tag} class=\"compact\">\n{''.join(items)}</{tag}>\n"


def table(rng):
    columns = rng.randint(2, 5)
    rows = [f"<tr>{''.join(f'<th>{rng.choice(WORDS)}</th>' for _ in range(columns))}</tr>\n"]
    for _ in range(rng.randint(2, 12)):
        cells = "".join(f'<td align="left" valign=top>{inline(rng)}' for _ in range(columns))
        rows.append(f"<tr bgcolor=\"#eeeeee\">{cells}\n")
    summary = f' summary="{sentence(rng, 4)}"' if rng.random() < 0.5 else ""
    return f'<table border="1" cellpadding=2 width="100%"{summary}>\n{"".join(rows)}</table>\n'


def preformatted(rng):
    lines = [f"  {rng.choice(WORDS)} = {rng.randrange(1000)};  /* {sentence(rng, 4)}*/"
             for _ in range(rng.randint(2, 10))]
    return "<pre class=\"programlisting\">" + "\n".join(lines) + "\n</pre>\n"


def form(rng):
    return ('<form action="/search" method=get>\n'
            f'<label for=q>{rng.choice(WORDS)}</label> <input type=text name=q id=q size=20>\n'
            '<select name=kind><option value=1 selected>one<option value=2>two</select>\n'
            '<textarea name=notes rows=3 cols=40>  keep\n  this </textarea>\n'
            '<input type=submit value="Go"></form>\n')


def section(rng, level):
    parts = [f'<h{level} id="s{rng.randrange(10**6)}">{sentence(rng, 5)}</h{level}>\n']
    for _ in range(rng.randint(3, 10)):
        parts.append(rng.choice((paragraph, paragraph, paragraph, listing, table,
                                 preformatted, form))(rng))
    if rng.random() < 0.2:
        parts.append("<center><hr noshade size=1></center>\n")
    if rng.random() < 0.2:
        parts.append(f"<!-- {sentence(rng)} -->\n")
    if rng.random() < 0.2:
        parts.append(f"<blockquote>{paragraph(rng)}</blockquote>\n")
    if rng.random() < 0.1:
        parts.append(f"<div><p>{sentence(rng)}<div>{sentence(rng)}</div></p></div>\n")
    return "".join(parts)


HEAD = ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">\n'
        '<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8">\n'
        "<title>{title}</title>\n"
        '<link rel="stylesheet" href="style.css" type="text/css">\n'
        "<style type=\"text/css\">\nbody {{ margin: 0 2em; }}\n.compact li {{ margin: 0; }}\n"
        "</style>\n<script type=\"text/javascript\">\nfunction toggle(id) {{\n"
        "  var e = document.getElementById(id); if (e && 1 < 2) e.style.display = 'none';\n}}\n"
        "</script>\n</head>\n<body bgcolor=white onload=\"toggle('x')\">\n")


def page(rng, size):
    parts = [HEAD.format(title=sentence(rng, 4))]
    parts.append('<div class="navheader"><table width="100%"><tr><td><a href="index.html">'
                 "Prev</a><td align=right><a href=next.html>Next</a></table></div>\n")
    written = sum(len(part) for part in parts)
    while written < size:
        part = section(rng, rng.randint(1, 4))
        parts.append(part)
        written += len(part)
    parts.append("<address>generated</address>\n</body></html>\n")
    return "".join(parts)


def xml_document(rng, size):
    parts = ['<?xml version="1.0" encoding="UTF-8"?>\n<book lang="en">\n']
    written = 0
    while written < size:
        part = (f'<chapter id="c{rng.randrange(10**6)}"><title>{sentence(rng, 4)}</title>\n'
                f"<para>{sentence(rng)}<emphasis>{rng.choice(WORDS)}</emphasis>"
                f"{sentence(rng)}</para>\n<programlisting>  {sentence(rng)}\n"
                "</programlisting>\n</chapter>\n")
        parts.append(part)
        written += len(part)
    parts.append("</book>\n")
    return "".join(parts)


def main():
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    rng = random.Random(20261226)
    (folder / "large.html").write_text(page(rng, 2_000_000), encoding="utf-8")
    for index in range(20):
        (folder / f"small-{index:02}.html").write_text(page(rng, 12_000), encoding="utf-8")
    (folder / "book.xml").write_text(xml_document(rng, 300_000), encoding="utf-8")


if __name__ == "__main__":
    main()
