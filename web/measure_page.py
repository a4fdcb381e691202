#!/usr/bin/env python3
# Times the web page in headless Chromium: its size; opening it from disk until it can
# calculate; the first right press on 計算 after opening against later ones; a press until the
# lines are in the text area and until they are laid out; and the survey in the page, the
# core's call alone, against the same survey in a native process, in turns. Prints medians
# and the ratios beside their targets; asserts nothing.
#
# Environment: ZELKA_PAGE (the built page); ZELKA_SEARCH_BENCH (the release search_bench),
# without which the native survey is left out.
import json
import os
import pathlib
import shutil
import statistics
import subprocess
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.mouse_button import MouseButton
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from zelka_page_test import CHROMIUM_FLAGS

PAGE = pathlib.Path(os.environ["ZELKA_PAGE"]).resolve()
SEARCH_BENCH = os.environ.get("ZELKA_SEARCH_BENCH")
OPENINGS = 10
PRESSES = 30
# The later presses that follow each first press, in the browser kept open.
LATER_PRESSES = 3
# The survey's range in the page and natively: the boxes' first range.
SURVEY_RANGE = (10, 10)
# The page's clock is coarse (0.1 ms without cross-origin isolation), so each sample of the
# survey in the page is the mean of this many calls. Each sample in the page is followed by one
# of the native survey: this machine's speed changes from minute to minute (the native survey
# takes 0.10 ms in one minute and 0.16 ms in the next), so that the two are compared sample by
# sample, each pair under the same load.
SURVEYS_PER_SAMPLE = 20
SURVEY_SAMPLES = 15
NATIVE_SECONDS_PER_SAMPLE = 0.2

# The targets: the page's bytes, and the ratios of the survey in the page to the native one
# and of the first right press to a later one.
PAGE_BYTES_TARGET = 200_000
SURVEY_RATIO_TARGET = 4.0
FIRST_PRESS_RATIO_TARGET = 1.5


def Open(driver):
    driver.get(PAGE.as_uri())
    WebDriverWait(driver, 10).until(
        lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))
    return driver.execute_script("return window.ZelkaUsableAt")


# The times from a press to the lines stored in the text area and to the lines laid out.
def PressTimes(driver, button):
    actions = ActionBuilder(driver)
    actions.pointer_action.move_to(driver.find_element(By.ID, "ButtonRun")).pointer_down(button).pointer_up(button)
    actions.perform()
    timings = driver.execute_script("return window.ZelkaTimings")
    return timings["Stored"] - timings["Pressed"], timings["Shown"] - timings["Pressed"]


# One sample of the survey in the page: the mean time of the core's call, in milliseconds.
def PageSurveyTime(driver):
    return driver.execute_script("""
        const [min, max, calls] = arguments;
        const start = performance.now();
        for (let call = 0; call < calls; ++call)
            Module._ZelkaSearchAllSets(min, max);
        return (performance.now() - start) / calls;""", *SURVEY_RANGE, SURVEYS_PER_SAMPLE)


# One sample of the native survey: its mean real time in milliseconds over a short run of the
# release benchmark.
def NativeSurveyTime():
    name = f"SearchAllSets/{SURVEY_RANGE[0]}/{SURVEY_RANGE[1]}"
    output = subprocess.run([SEARCH_BENCH, f"--benchmark_filter=^{name}$",
                             f"--benchmark_min_time={NATIVE_SECONDS_PER_SAMPLE}", "--benchmark_format=json"],
                            check=True, capture_output=True, text=True).stdout
    run = json.loads(output)["benchmarks"][0]
    return run["real_time"] * {"ms": 1, "us": 1e-3, "ns": 1e-6}[run["time_unit"]]


def Summary(name, times, unit="ms"):
    digits = 3 if statistics.median(times) < 1 else 1
    print(f"{name}: median {statistics.median(times):.{digits}f} {unit}, "
          f"min {min(times):.{digits}f} {unit}, max {max(times):.{digits}f} {unit} ({len(times)} runs)")
    return statistics.median(times)


def Ratio(name, ratio, target):
    print(f"{name}: {ratio:.2f}× (target at most {target}×: {'met' if ratio <= target else 'MISSED'})")


# A browser of its own, on a profile of its own, at desktop size.
def StartBrowser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in CHROMIUM_FLAGS + [f"--user-data-dir={profile}"]:
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_window_size(1024, 700)
    return driver


# The first right press on a page opened in a new browser: a page opened again in the same
# browser would find the WebAssembly compiled and optimised on the last opening. The press
# comes as soon as the page is usable, or after a pause, as a person's would.
def FirstPressTime(profile, pause=0.0):
    driver = StartBrowser(profile)
    try:
        Open(driver)
        time.sleep(pause)
        return PressTimes(driver, MouseButton.RIGHT)[0]
    finally:
        driver.quit()


def main():
    size = PAGE.stat().st_size
    print(f"page: {size} bytes (target at most {PAGE_BYTES_TARGET}: {'met' if size <= PAGE_BYTES_TARGET else 'MISSED'})")
    profile = tempfile.mkdtemp(prefix="zelka-page-measure-")
    try:
        driver = StartBrowser(f"{profile}/main")
        try:
            # Each first press, in a browser of its own, is followed by later presses in the
            # browser kept open, so that each pair meets the same load (see SURVEY_SAMPLES). That
            # browser's own first presses are left out.
            Open(driver)
            for _ in range(LATER_PRESSES):
                PressTimes(driver, MouseButton.RIGHT)
            firsts, firstsAfterPause = [], []
            for opening in range(OPENINGS):
                for pause, pairs in [(0.0, firsts), (1.0, firstsAfterPause)]:
                    first = FirstPressTime(f"{profile}/{opening}-{pause}", pause)
                    later = statistics.median(PressTimes(driver, MouseButton.RIGHT)[0] for _ in range(LATER_PRESSES))
                    pairs.append((first, later))
            Summary("first right press after opening to the 715 survey lines in the text area",
                    [first for first, _ in firsts])
            Summary("the same a second after opening", [first for first, _ in firstsAfterPause])
            Summary("opened from disk to usable", [Open(driver) for _ in range(OPENINGS)])
            for name, button in [("left press to the 2 lines of 1357", MouseButton.LEFT),
                                 ("right press to the 715 survey lines", MouseButton.RIGHT)]:
                times = [PressTimes(driver, button) for _ in range(PRESSES)]
                Summary(name + " in the text area", [stored for stored, _ in times])
                Summary(name + " laid out", [shown for _, shown in times])
            Ratio("first right press against the later ones in turns with it, the median of the ratios",
                  statistics.median(first / later for first, later in firsts), FIRST_PRESS_RATIO_TARGET)
            Ratio("the same, the first press a second after opening",
                  statistics.median(first / later for first, later in firstsAfterPause), FIRST_PRESS_RATIO_TARGET)
            samples = [(PageSurveyTime(driver), NativeSurveyTime() if SEARCH_BENCH else None)
                       for _ in range(SURVEY_SAMPLES)]
        finally:
            driver.quit()
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    Summary("survey in the page, the core's call alone", [page for page, _ in samples])
    if SEARCH_BENCH:
        Summary(f"survey natively (search_bench {SURVEY_RANGE[0]}..{SURVEY_RANGE[1]}), in turns with the page's",
                [native for _, native in samples])
        Ratio("survey in the page against natively, the median of the samples' ratios",
              statistics.median(page / native for page, native in samples), SURVEY_RATIO_TARGET)


if __name__ == "__main__":
    main()
