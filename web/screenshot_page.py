#!/usr/bin/env python3
# Saves pictures of the web page into docs/: a desktop after a right press on 計算 (the
# survey), a phone after the same survey (its lines wrapped under their sets' labels), a phone
# in the dark theme after a tap on 計算 for 1357 from 0 to 20, the 練習 view with an answer
# checked and two hints, and on a phone the 練習 view's cards of 3478 mid-game: 7÷4 joined,
# a card and an operator chosen.
#
# Environment: ZELKA_PAGE (the built page).
import os
import pathlib
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.mouse_button import MouseButton
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from zelka_page_test import CHROMIUM_FLAGS

PAGE = pathlib.Path(os.environ["ZELKA_PAGE"]).resolve()
DOCS = pathlib.Path(__file__).resolve().parent.parent / "docs"


def Open(driver, width, height, scheme):
    # The viewport as a device of that size: headless windows have a least width.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                           {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
    driver.get(PAGE.as_uri())
    WebDriverWait(driver, 10).until(
        lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))


def Press(driver, button):
    """Presses 計算 with the mouse button, then moves the pointer off it."""
    actions = ActionBuilder(driver)
    run = driver.find_element(By.ID, "ButtonRun")
    actions.pointer_action.move_to(run).pointer_down(button).pointer_up(button).move_by(0, 200)
    actions.perform()


def Type(driver, id, text):
    box = driver.find_element(By.ID, id)
    box.send_keys(Keys.CONTROL, "a")
    box.send_keys(text)


def main():
    profile = tempfile.mkdtemp(prefix="zelka-page-screenshot-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in CHROMIUM_FLAGS + [f"--user-data-dir={profile}"] + ["--hide-scrollbars=false"]:
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    pictures = [DOCS / "web-desktop.png", DOCS / "web-phone.png", DOCS / "web-dark.png", DOCS / "web-practice.png",
                DOCS / "web-cards-phone.png", DOCS / "web-worksheet.png"]
    try:
        Open(driver, 1024, 480, "light")
        Press(driver, MouseButton.RIGHT)
        driver.save_screenshot(str(pictures[0]))
        Open(driver, 390, 844, "light")
        Press(driver, MouseButton.RIGHT)
        driver.save_screenshot(str(pictures[1]))
        # Tall enough for the cards, the verdict and the hints together.
        Open(driver, 1024, 768, "light")
        driver.find_element(By.ID, "ButtonPractice").click()
        puzzle = driver.find_element(By.ID, "PracticePuzzle")
        puzzle.clear()
        puzzle.send_keys("1357")
        driver.find_element(By.ID, "PracticeAnswer").send_keys("(5+1+7)-3", Keys.ENTER)
        for _ in range(2):
            driver.find_element(By.ID, "ButtonHint").click()
        driver.save_screenshot(str(pictures[3]))
        Open(driver, 390, 844, "light")
        driver.find_element(By.ID, "ButtonPractice").click()
        puzzle = driver.find_element(By.ID, "PracticePuzzle")
        puzzle.clear()
        puzzle.send_keys("3478")
        for id in ("Card3", "ButtonDivide", "Card2", "Card2", "ButtonMinus"):
            driver.find_element(By.ID, id).click()
        # The view from its top, the cards in the middle of the screen, and no focus ring.
        driver.execute_script("document.activeElement.blur(); document.getElementById('Practice').scrollIntoView();")
        driver.save_screenshot(str(pictures[4]))
        # The 問題用紙 view of a fixed sheet number, so that the picture changes only with the page.
        Open(driver, 1024, 768, "light")
        driver.find_element(By.ID, "ButtonWorksheet").click()
        Type(driver, "WorksheetSeed", "1234")
        driver.execute_script("document.activeElement.blur();")
        driver.save_screenshot(str(pictures[5]))
        # Last, as the page remembers the range it sets.
        Open(driver, 390, 844, "dark")
        Type(driver, "SpinEditMin", "0")
        Type(driver, "SpinEditMax", "20")
        Press(driver, MouseButton.LEFT)
        driver.save_screenshot(str(pictures[2]))
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    print("Saved " + ", ".join(str(picture) for picture in pictures))


if __name__ == "__main__":
    main()
