#!/usr/bin/env python3
"""A class report as a teacher gets it from robotsim-run, read back two ways.

The page parses as HTML5 without one error (html5lib, strict); every cell of its class table
equals the CSV's, and every board row of each program equals that program's own board rows;
its heat maps add up to the steps of their boards. Then Debian's Chromium, headless, loads it:
no image is broken, no plot or heat map has no size, and the page holds no script; and axe-core,
put into it once that is counted, finds no violation of WCAG 2.0 to 2.2 at A and AA or of its
best practices.
Usage: class_report_page.py ROBOTSIM_RUN CHALLENGES_DIR AXE_MIN_JS
"""
import csv
import functools
import http.server
import io
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading

import html5lib

run, challenges, axe = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
if not axe.is_file():
    print(f"class report page: no axe-core at {axe} (scripts/web build installs it)", file=sys.stderr)
    sys.exit(1)
challenge = challenges / "3-clean-an-open-room.challenge"
examples = challenges / "examples"
work = pathlib.Path(tempfile.mkdtemp())


def fail(message):
    print("class report page: " + message, file=sys.stderr)
    sys.exit(1)


# A class with a program that cannot be loaded, one that crashes, and names to escape.
(work / "broken.txt").write_text("xxGo\n")
(work / "crash & <burn>.txt").write_text("00Clean\n01Go\n02Can(01,01)\n")
programs = [
    str(examples / "3-clean-an-open-room.solution.txt"),
    str(examples / "3-clean-an-open-room.wrong.txt"),
    str(work / "broken.txt"),
    str(work / "crash & <burn>.txt"),
]
page = work / "class.html"
table = subprocess.run([run, "--challenge", str(challenge), *programs, "--report", str(page),
                        "--format", "csv"], capture_output=True, text=True)
if table.returncode != 3:
    fail(f"the class gave exit {table.returncode}: {table.stderr}")
csv_rows = list(csv.DictReader(io.StringIO(table.stdout)))

parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
try:
    document = parser.parse(page.read_bytes())
except Exception as error:  # html5lib raises ParseError at the first fault
    fail(f"the page is not valid HTML: {error}")

rows = document.findall(".//table[@id='class-table']/tbody/tr")
if len(rows) != len(csv_rows):
    fail(f"the page has {len(rows)} class rows, the CSV {len(csv_rows)}")
for row, expected in zip(rows, csv_rows):
    cells = {td.get("data-key"): "".join(td.itertext()) for td in row.findall("td")}
    if cells != expected:
        fail(f"a class row differs from the CSV:\n{cells}\n{expected}")
    link = row.find("td/a")
    if link is None or document.find(f".//section[@id='{link.get('href')[1:]}']") is None:
        fail(f"the row of {expected['program']} links to no section")

sections = document.findall(".//section[@class='program']")
for number, program in enumerate(programs):
    section = sections[number]
    board_rows = section.findall(".//table[@class='boards']/tbody/tr")
    alone = subprocess.run([run, "--challenge", str(challenge), program, "--format", "csv"],
                           capture_output=True, text=True)
    if program.endswith("broken.txt"):
        if board_rows:
            fail("a program that was not loaded has board rows")
        continue
    expected = list(csv.DictReader(io.StringIO(alone.stdout)))
    got = [{td.get("data-key"): td.text for td in tr.findall("td") if td.get("data-key")}
           for tr in board_rows]
    if len(got) != len(expected):
        fail(f"{program}: {len(got)} board rows, its own run {len(expected)}")
    for mine, theirs in zip(got, expected):
        if (mine["outcome"], mine["steps"]) != (theirs["outcome"], theirs["steps"]):
            fail(f"{program}: board row {mine} is not {theirs}")
    visits = sum(int(cell.get("data-visits")) for cell in section.iter()
                 if str(cell.tag).endswith("rect") and cell.get("class") == "cell")
    if visits != sum(int(r["steps"]) + 1 for r in expected):
        fail(f"{program}: the heat maps add up to {visits}, not the steps plus a start a board")

# The page in a browser, served with a checking page beside it from this machine alone.
browser = shutil.which("chromium")
if not browser:
    fail("Chromium is not installed (scripts/install-deps installs it)")
(work / "check.html").write_text("""<!DOCTYPE html><html><body><pre id="result"></pre>
<iframe id="page" src="class.html" width="1000" height="800"></iframe><script>
document.getElementById('page').addEventListener('load', () => {
  const d = document.getElementById('page').contentDocument;
  const images = [...d.images];
  const result = {
    images: images.length,
    broken: images.filter(i => !i.complete || i.naturalWidth === 0).length,
    svgs: d.querySelectorAll('svg').length,
    unsized: [...d.querySelectorAll('svg')].filter(s => {
      const r = s.getBoundingClientRect(); return r.width < 10 || r.height < 10; }).length,
    scripts: d.querySelectorAll('script').length,
    sections: d.querySelectorAll('section.program').length,
  };
  // axe-core in the report, once its own scripts are counted.
  const axe = d.createElement('script');
  axe.src = 'axe.min.js';
  axe.onload = async () => {
    const audit = await document.getElementById('page').contentWindow.axe.run(d, { runOnly: { type: 'tag',
      values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] } });
    result.violations = audit.violations.flatMap(v => v.nodes.map(n =>
      `${v.id} (${v.impact}) at ${n.target.join(' ')}: ${n.failureSummary.replace(/\\s+/g, ' ')}`));
    document.getElementById('result').textContent = JSON.stringify(result);
  };
  d.head.append(axe);
});
</script></body></html>
""")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


shutil.copy(axe, work / "axe.min.js")
handler = functools.partial(QuietHandler, directory=str(work))
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
profile = tempfile.mkdtemp()
dom = subprocess.run(
    [browser, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
     f"--user-data-dir={profile}", "--virtual-time-budget=20000", "--dump-dom",
     f"http://127.0.0.1:{server.server_address[1]}/check.html"],
    capture_output=True, text=True, timeout=120)
server.shutdown()
shutil.rmtree(profile, ignore_errors=True)
start = dom.stdout.find('<pre id="result">')
end = dom.stdout.find("</pre>", start)
if start < 0 or end < 0 or end == start + len('<pre id="result">'):
    fail(f"Chromium gave no result: {dom.stderr[-2000:]}")
seen = json.loads(dom.stdout[start + len('<pre id="result">'):end].replace("&quot;", '"'))
if seen["images"] == 0 or seen["broken"] or seen["svgs"] == 0 or seen["unsized"] or \
        seen["scripts"] or seen["sections"] != len(programs):
    fail(f"in Chromium: {seen}")
if seen.get("violations") is None or seen["violations"]:
    fail("axe-core: " + " | ".join(seen.get("violations") or ["did not run"]))
shutil.rmtree(work)
print(f"class report page: {len(rows)} rows, {seen['images']} pictures and {seen['svgs']} plots "
      "shown; axe-core finds no violation")
