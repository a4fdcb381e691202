#!/usr/bin/env python3
# Times the web page in headless Chromium: opening it from disk until it can calculate, and
# a press on 計算 until the lines are in the text area and until they are laid out. Prints
# medians; asserts nothing.
#
# Environment: ZELKA_PAGE (the built page).
import os
import pathlib
import shutil
import statistics
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.mouse_button import MouseButton
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from zelka_page_test import CHROMIUM_FLAGS

PAGE = pathlib.Path(os.environ["ZELKA_PAGE"]).resolve()
OPENINGS = 10
PRESSES = 30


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


def Summary(name, times):
    print(f"{name}: median {statistics.median(times):.1f} ms, "
          f"min {min(times):.1f} ms, max {max(times):.1f} ms ({len(times)} runs)")


def main():
    print(f"page: {PAGE.stat().st_size} bytes")
    profile = tempfile.mkdtemp(prefix="zelka-page-measure-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in CHROMIUM_FLAGS + [f"--user-data-dir={profile}"]:
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.set_window_size(1024, 700)
        Summary("opened from disk to usable", [Open(driver) for _ in range(OPENINGS)])
        for name, button in [("left press to the 2 lines of 1357", MouseButton.LEFT),
                             ("right press to the 715 survey lines", MouseButton.RIGHT)]:
            times = [PressTimes(driver, button) for _ in range(PRESSES)]
            Summary(name + " in the text area", [stored for stored, _ in times])
            Summary(name + " laid out", [shown for _, shown in times])
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
