"""The manual page says what the program and the README say about using
sagix: every option and the usage line of the program's --help; the panel's
rows, every message, every number and every name the README's sections on
the panel and the files give; and the sections a manual page has. A change
to one that the other does not follow fails here.

Usage: manual.py MANUAL_PAGE README PROGRAM"""

import os
import re
import subprocess
import sys
import unittest

MANUAL, README, PROGRAM = sys.argv[1:4]
# The README's parts about using the program, by their headings.
USER_SECTIONS = ("Using the panel", "Files")
REQUIRED = ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "ENVIRONMENT", "DIAGNOSTICS",
            "EXIT STATUS", "EXAMPLES", "BUGS", "SEE ALSO")


def squeeze(text):
    return " ".join(text.split())


def rendered_manual():
    env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="1000")
    text = subprocess.run(["man", "-l", MANUAL], env=env, check=True, capture_output=True,
                          text=True).stdout
    sections, name = {}, None
    for line in text.splitlines():
        if line and not line[0].isspace():
            name = line.strip()
            sections[name] = ""
        elif name:
            sections[name] += line + "\n"
    return {k: squeeze(v) for k, v in sections.items()}


def readme_sections():
    with open(README, encoding="utf-8") as f:
        parts = re.split(r"^## (.*)$", f.read(), flags=re.M)
    return dict(zip(parts[1::2], parts[2::2]))


class Manual(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.man = rendered_manual()
        cls.all = " ".join(cls.man.values())
        readme = readme_sections()
        cls.user = "\n".join(readme[s] for s in USER_SECTIONS)

    def test_has_the_sections_of_a_manual(self):
        for name in REQUIRED:
            self.assertIn(name, self.man)

    def test_every_option_of_the_help_is_described(self):
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        usage = subprocess.run([PROGRAM, "--help"], env=env, check=True, capture_output=True,
                               text=True, timeout=10).stdout
        synopsis = re.match(r"Usage: (.*)", usage).group(1)
        self.assertEqual(squeeze(synopsis), self.man["SYNOPSIS"])
        options = re.findall(r"^ +(--[\w-]+(?:=\w+)?)", usage, flags=re.M)
        self.assertIn("--version", options)
        described = re.findall(r"(?:^| )(--[\w-]+(?:[= ][A-Z]+\b)?)", self.man["OPTIONS"])
        for option in options:
            with self.subTest(option):
                self.assertIn(option.replace("=", " "), [d.replace("=", " ") for d in described])

    def test_every_panel_row_is_described(self):
        rows = re.findall(r"^\| (.+?) \|", self.user, flags=re.M)
        pieces = [p for row in rows if row not in ("Row", "---")
                  for p in re.split(r" / |, ", row)]
        self.assertGreater(len(pieces), 20)
        for piece in pieces:
            with self.subTest(piece):
                self.assertIn(piece, self.man["THE PANEL"])

    def test_every_message_is_a_diagnostic(self):
        quoted = re.findall(r'"([^"\n]+)"', squeeze(self.user))
        messages = [q[2:] for q in quoted if q.startswith("… ")]
        self.assertIn("file read error", messages)
        for text in messages:
            with self.subTest(text):
                self.assertIn("name " + text, self.man["DIAGNOSTICS"])
        for text in re.findall(r"prints `([^`]+)`", squeeze(self.user)):
            with self.subTest(text):
                self.assertIn(text, self.man["DIAGNOSTICS"])
        for text in (q for q in quoted if not q.startswith("… ")):
            with self.subTest(text):
                self.assertIn(text, self.all)

    def test_every_number_and_name_is_given(self):
        number = r"(?<![\w.-])-?\d+(?:\.\d+)?(?![\w]|\.\d)"
        given = set(re.findall(number, self.all))
        for n in re.findall(number, self.user):
            with self.subTest(n):
                self.assertIn(n, given)
        # Names of the build tree, with a slash, are the README's own.
        for name in re.findall(r"`([^`\n]+)`", self.user):
            if "/" not in name:
                with self.subTest(name):
                    self.assertIn(name, self.all)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
