#!/usr/bin/env python3
# Tests of the web page in headless Chromium, driven by real mouse, key and touch input and
# held to the lines of zelka-search; opened from disk, and served as a site then with the
# server gone.
#
# Environment: ZELKA_PAGE (the built page), ZELKA_SITE (the site folder), ZELKA_SEARCH
# (zelka-search), ZELKA_AXE (axe.min.js).
import datetime
import json
import os
import pathlib
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.mouse_button import MouseButton
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.select import Select
from selenium.webdriver.support.ui import WebDriverWait


CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--lang=ja",
]

INITIAL_LINES = [
    "",
    "    与えられた４つの数字を使って四則演算だけで10を作りなさい",
    "    というパズルがあります。",
    "",
    "    ４つの数字を使って指定した範囲の整数の値になる式を書きます。",
    "",
    "    調べる式の個数は",
    "    　A,B,C,D の並べ方が24通り",
    "    　3つの演算の選び方が64通り",
    "    　括弧のつけ方が5通り",
    "    なので，24×64×5＝7680通りありますが，",
    "    |(A×B)＋(C－D)|と|C＋((A×B)－D)|と|D－((A×B)＋C)|",
    "    のように絶対値が必ず同じ値になる式は代表の１つだけにして",
    "    733 通りだけ調べます。",
    "",
    "    ただし同じ数字を使ったときは見かけ上同じ式が現れます。",
    "    |((A÷C)＋B)－D|と|((B÷C)＋A)－D|は式としては異なるので",
    "    |((9÷3)＋9)－2|を２つ書きます。",
    "",
    "    [計算]ボタンを",
    "    左クリックすると，指定した４つの数字について，すべての式を",
    "    右クリックすると，すべての４つの数字について，高々３つの式",
    "    を書きます．",
    "",
    "",
    "",
    "",
    " ",
    " ",
    " ",
]

HINT = ("左クリック⇒↑の４つの数について値が範囲内になるすべての式を表示\n"
        "右クリック⇒すべての４つの数について値が範囲内になる式を表示（３つまで）")


IN_ORDER_HINT = "数字を並べかえず，値そのものが範囲内の整数になる式を，計算ごとに1つ表示"

# Searches under the ticket rule (順番どおり), with the lines and caption the core gives them.
IN_ORDER_CASES = [  # digits A to D, the range, the lines, the caption
    ("1357", "10", "10", ["((1－3)＋5)＋7= 10"],
     "1357　順番どおり　10～10　式 1 個（本質的に異なる答え 1 通り）"),
    ("1234", "10", "10", ["((1＋2)＋3)＋4= 10", "((1×2)×3)＋4= 10", "1×((2×3)＋4)= 10"],
     "1234　順番どおり　10～10　式 3 個（本質的に異なる答え 3 通り）"),
    ("1199", "10", "10", ["(1＋(1÷9))×9= 10"],  # through a fraction
     "1199　順番どおり　10～10　式 1 個（本質的に異なる答え 1 通り）"),
    ("1357", "0", "20", [  # by value, equal values as the forms come; no value below 0
        "((1－3)－5)＋7=  0", "((1×3)＋5)－7=  1", "(1×(3＋5))－7=  1", "(1－3)÷(5－7)=  1",
        "1×((3＋5)－7)=  1", "1÷((3＋5)－7)=  1", "((1＋3)＋5)－7=  2", "(1－3)×(5－7)=  4",
        "(1÷3)×(5＋7)=  4", "((1×3)－5)＋7=  5", "(1×(3－5))＋7=  5", "1×((3－5)＋7)=  5",
        "((1＋3)－5)＋7=  6", "1－(3×(5－7))=  7", "((1×3)×5)－7=  8", "1×((3×5)－7)=  8",
        "(1＋(3×5))－7=  9", "((1－3)＋5)＋7= 10", "((1＋3)×5)－7= 13", "((1×3)＋5)＋7= 15",
        "(1×(3＋5))＋7= 15", "1×((3＋5)＋7)= 15", "1－((3－5)×7)= 15", "((1＋3)＋5)＋7= 16"],
     "1357　順番どおり　0～20　式 24 個（本質的に異なる答え 23 通り）"),
    ("0000", "10", "10", [], "0000　順番どおり　10～10　式はありません"),
]

DESKTOP = (1024, 700)
PHONE = (390, 844)
# The narrowest and widest phones the page is laid out for, with PHONE between them.
NARROW_PHONES = [(360, 780), PHONE, (430, 932)]

RUN_WAYS = "タップ・Enter⇒4つの数字の式\n長押し・Shift+Enter⇒全組み合わせ"

# What assistive technology calls the results area and the boxes, which show no caption.
PART_NAMES = {
    "MemoKaitou": "式の一覧",
    "SpinEdit1": "数字 A（1つ目）", "SpinEdit2": "数字 B（2つ目）", "SpinEdit3": "数字 C（3つ目）",
    "SpinEdit4": "数字 D（4つ目）", "SpinEditMin": "範囲の下限", "SpinEditMax": "範囲の上限",
}

# The core's table of the page's texts, name to text, as the page gets it.
PAGE_TEXTS = {
    "Title": "４つの数字と四則演算でできる数", "LabelSuujiCaption": "使用する４つの数字",
    "LabelHaniCaption": "表示する範囲", "LabelTilderCaption": "～", "ButtonRunCaption": "計算",
    "ButtonRunHint": HINT, "ExplanatoryText": "\n".join(INITIAL_LINES), "InOrderCaption": "順番どおり",
    "InOrderHint": IN_ORDER_HINT, "NoExpressionsText": "式はありません", "RunWaysText": RUN_WAYS,
    "CopyCaption": "コピー", "SaveCaption": "保存", "CopiedText": "コピーしました",
    "CopyFailedText": "コピーできませんでした", "SaveFileName": "zelka-puzzle.txt",
    **{f"{id}Label": name for id, name in PART_NAMES.items()},
    "PracticeTitle": "練習", "LabelPuzzleCaption": "問題", "LabelAnswerCaption": "答え",
    "ButtonCheckCaption": "答え合わせ", "ButtonHintCaption": "ヒント", "ButtonNewPuzzleCaption": "新しい問題",
    "GoalCaption": "つくる数", "SolvedCountCaption": "解いた問題", "ButtonBackCaption": "もどる",
    "LevelCaption": "レベル", "AnyLevelCaption": "どのレベルでも",
    "OperatorSymbolText+": "＋", "OperatorSymbolText-": "－", "OperatorSymbolText*": "×", "OperatorSymbolText/": "÷",
    "UndoCaption": "戻す", "StartOverCaption": "やり直し", "TodaysPuzzleCaption": "今日の問題",
    "SolveTimeCaption": "かかった時間", "ShareCaption": "共有", "SharedText": "共有しました",
    "WorksheetTitle": "問題用紙", "NameCaption": "名前", "DateCaption": "日付", "AnswerKeyTitle": "答え",
    "CountCaption": "問題の数", "MixCaption": "やさしい順にまぜる", "NewSeedCaption": "新しい番号",
    "PrintCaption": "印刷", "SheetNumberCaption": "シート番号",
}

PAGE_SOURCE = pathlib.Path(__file__).resolve().parent / "zelka-puzzle.html"


def TextOfItsOwn(page):
    """The lines of the page's source that hold characters beyond ASCII, but in comments and
    in font family names (such as IPAゴシック), which name fonts rather than show text."""
    code = re.sub(r"<!--.*?-->|/\*.*?\*/", "", page, flags=re.S)
    code = re.sub(r"(?m)(^|\s)//.*$", "", code)
    code = re.sub(r'"[^"\n]*ゴシック[^"\n]*"', '""', code)
    return [line.strip() for line in code.splitlines() if not line.isascii()]


def ZelkaSearchOutput(*arguments):
    """What zelka-search writes, as bytes."""
    return subprocess.run([os.environ["ZELKA_SEARCH"], *arguments], capture_output=True, check=True).stdout


def ZelkaSearch(*arguments):
    return ZelkaSearchOutput(*arguments).decode("utf-8").splitlines()


def DigitRangeError(letter, position, value):
    return f"範囲エラー：{position}つ目の数字（{letter}）の値 {value} は 0～9 の範囲外です。"


class ZelkaPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.Profile = tempfile.mkdtemp(prefix="zelka-page-test-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in CHROMIUM_FLAGS + [f"--user-data-dir={cls.Profile}"]:
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        cls.Driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        cls.Survey = ZelkaSearch("--survey")

    @classmethod
    def tearDownClass(cls):
        cls.Driver.quit()
        shutil.rmtree(cls.Profile, ignore_errors=True)

    def setUp(self):
        self.Driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.Driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        self.Driver.set_window_size(1024, 700)
        # Each test starts from the boxes' first values: what an earlier one left is forgotten.
        self.ForgetBoxes()
        self.Open(pathlib.Path(os.environ["ZELKA_PAGE"]).resolve().as_uri())
        self.assertEqual(self.Driver.execute_script("return localStorage.length"), 0)

    def ForgetBoxes(self):
        """Closes the page, then clears what pages from disk keep in the browser."""
        self.Driver.get("about:blank")
        self.Driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": "file://", "storageTypes": "local_storage"})

    def Open(self, url):
        self.Driver.get(url)
        self.WaitUntilReady()

    def Reload(self):
        self.Driver.refresh()
        self.WaitUntilReady()

    def WaitUntilReady(self):
        WebDriverWait(self.Driver, 10).until(
            lambda driver: driver.execute_script("return document.documentElement.dataset.ready === 'true'"))

    def tearDown(self):
        # Whatever a test did, the page logged no error.
        problems = [entry["message"] for entry in self.Driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(problems, [])

    # Reading the page.

    def Element(self, id):
        return self.Driver.find_element(By.ID, id)

    def Lines(self):
        text = self.Element("MemoKaitou").get_property("textContent")
        return text.split("\n") if text else []

    def ClearLines(self):
        self.Driver.execute_script("document.getElementById('MemoKaitou').replaceChildren()")

    def SelectedLines(self):
        """What copying the whole results area by selection gives."""
        return self.Driver.execute_script(
            "getSelection().selectAllChildren(document.getElementById('MemoKaitou'));"
            "const text = getSelection().toString(); getSelection().removeAllRanges(); return text;")

    def ErrorShown(self):
        report = self.Element("ErrorReport")
        return report.text if report.is_displayed() else None

    def FocusedId(self):
        return self.Driver.execute_script("return document.activeElement.id")

    # Real input.

    def Press(self, button, id="ButtonRun"):
        actions = ActionBuilder(self.Driver)
        actions.pointer_action.move_to(self.Element(id)).pointer_down(button).pointer_up(button)
        actions.perform()

    def TypeInto(self, id, text):
        """Replaces the box's text by text, typed; the box keeps the focus."""
        box = self.Element(id)
        self.Press(MouseButton.LEFT, id)
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys(Keys.DELETE)
        box.send_keys(text)
        self.assertEqual(self.FocusedId(), id)

    def Touch(self, id, held_seconds):
        box = self.Driver.execute_script(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
            "return [r.left + r.width / 2, r.top + r.height / 2];", id)
        point = {"x": box[0], "y": box[1]}
        self.Driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        time.sleep(held_seconds)
        self.Driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def Keys(self, *keys):
        self.Driver.switch_to.active_element.send_keys(*keys)

    def Caption(self):
        return self.Driver.execute_script("return document.getElementById('ResultsCaption').textContent")

    def InOrderChecked(self):
        return self.Element("CheckInOrder").get_property("checked")

    def SetDigitsAndRange(self, digits, min, max):
        for id, digit in zip(("SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4"), digits):
            self.TypeInto(id, digit)
        self.TypeInto("SpinEditMin", min)
        self.TypeInto("SpinEditMax", max)

    def UseSize(self, size):
        """The viewport as a device of that size; a phone's is a mobile one."""
        width, height = size
        self.Driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})

    def SurveyCaption(self, min, max):
        with_lines = sum(1 for line in self.Survey if len(line) > len("0000: "))
        self.assertTrue(0 < with_lines < 715)
        return f"すべての4つの数字　{min}～{max}　715 組（式があるのは {with_lines} 組）"

    def FocusRunByTab(self):
        self.Press(MouseButton.LEFT, "SpinEditMax")
        self.Keys(Keys.TAB)
        self.assertEqual(self.FocusedId(), "ButtonRun")

    # The tests.

    def test_page_opens_with_the_window_texts(self):
        self.assertEqual(self.Lines(), INITIAL_LINES)
        self.assertEqual(self.Driver.execute_script("return document.documentElement.lang"), "ja")
        self.assertEqual(self.Driver.title, "４つの数字と四則演算でできる数")
        captions = {id: self.Driver.execute_script("return document.getElementById(arguments[0]).textContent", id)
                    for id in ("Title", "LabelSuuji", "LabelHani", "LabelTilder", "ButtonRun")}
        self.assertEqual(captions, {"Title": "４つの数字と四則演算でできる数", "LabelSuuji": "使用する４つの数字",
                                    "LabelHani": "表示する範囲", "LabelTilder": "～", "ButtonRun": "計算"})
        self.assertEqual(self.Element("ButtonRun").get_attribute("title"), HINT)
        values = {id: self.Element(id).get_property("value")
                  for id in ("SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4", "SpinEditMin", "SpinEditMax")}
        self.assertEqual(values, {"SpinEdit1": "1", "SpinEdit2": "3", "SpinEdit3": "5", "SpinEdit4": "7",
                                  "SpinEditMin": "10", "SpinEditMax": "10"})
        self.assertIsNone(self.ErrorShown())

    def test_page_holds_no_text_of_its_own(self):
        # The scan itself finds what it is for, and passes over what it is not.
        self.assertEqual(TextOfItsOwn('<b aria-label="数字">1</b>\n/* 計算 */ x.replace(/[０-９]/g, "")\n'
                                      '<!-- 練習 -->\nfont: "ＭＳ ゴシック"; // ヒント\n'),
                         ['<b aria-label="数字">1</b>', 'x.replace(/[０-９]/g, "")'])
        self.assertEqual(TextOfItsOwn(PAGE_SOURCE.read_text(encoding="utf-8")), [])

    def test_texts_come_from_the_core_as_one_table(self):
        texts = self.Driver.execute_script("return JSON.parse(Module.UTF8ToString(Module._ZelkaTexts()))")
        self.assertEqual(texts, PAGE_TEXTS)

    def test_results_and_boxes_are_named_by_the_core(self):
        for size in (DESKTOP, PHONE):
            with self.subTest(size=size):
                self.UseSize(size)
                names = {id: self.Element(id).accessible_name for id in PART_NAMES}
                self.assertEqual(names, PART_NAMES)

    def test_left_and_middle_press_list_the_digit_set(self):
        expected = ZelkaSearch("1357")
        self.assertEqual(expected, ["|((1－7)×5)÷3|= 10", "|((1＋5)＋7)－3|= 10"])
        for button in (MouseButton.LEFT, MouseButton.MIDDLE):
            with self.subTest(button=button):
                self.ClearLines()
                self.Press(button)
                self.assertEqual(self.Lines(), expected)

    def test_left_press_lists_the_set_typed(self):
        cases = [  # digits A to D, the range, and zelka-search's arguments
            ("0359", "0", "6561", ["0359", "--min", "0", "--max", "6561"]),
            ("0000", "10", "10", ["0000"]),  # nothing in range: an empty text area
            ("9999", "0", "0", ["9999", "--min", "0", "--max", "0"]),
            ("1357", "20", "10", ["1357", "--min", "20", "--max", "10"]),
        ]
        for digits, min, max, arguments in cases:
            with self.subTest(digits=digits, min=min, max=max):
                for id, digit in zip(("SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4"), digits):
                    self.TypeInto(id, digit)
                self.TypeInto("SpinEditMin", min)
                self.TypeInto("SpinEditMax", max)
                self.Press(MouseButton.LEFT)
                self.assertEqual(self.Lines(), ZelkaSearch(*arguments))

    def test_right_press_runs_the_survey_without_a_menu(self):
        self.Driver.execute_script(
            "window.addEventListener('contextmenu', (e) => { window.MenuPrevented = e.defaultPrevented; });")
        self.Press(MouseButton.RIGHT)
        self.assertEqual(len(self.Survey), 715)
        self.assertEqual(self.Lines(), self.Survey)
        self.assertTrue(self.Driver.execute_script("return window.MenuPrevented"))

    def test_left_press_brings_a_digit_being_edited_into_its_limits(self):
        self.TypeInto("SpinEdit1", "12")
        self.Press(MouseButton.LEFT)
        self.assertEqual(self.Element("SpinEdit1").get_property("value"), "9")
        self.assertEqual(self.FocusedId(), "ButtonRun")
        self.assertEqual(self.Lines(), ZelkaSearch("9357"))

    def test_middle_press_reads_digits_as_typed_and_reports_the_first_out_of_range(self):
        # Only the box being edited can hold a number beyond its limits: leaving a box brings it in.
        cases = [
            ({"SpinEdit1": "12"}, DigitRangeError("A", 1, 12)),
            ({"SpinEdit2": "10"}, DigitRangeError("B", 2, 10)),
            ({"SpinEdit3": "-1"}, DigitRangeError("C", 3, -1)),
            ({"SpinEdit1": "99999999999"}, DigitRangeError("A", 1, 2147483647)),
            ({"SpinEdit2": "15", "SpinEdit4": "300"}, DigitRangeError("D", 4, 300)),
        ]
        for typed, error in cases:
            with self.subTest(typed=typed):
                self.setUp()
                for id, text in typed.items():
                    self.TypeInto(id, text)
                last = list(typed)[-1]
                self.Press(MouseButton.MIDDLE)
                self.assertEqual(self.ErrorShown(), error)
                self.assertEqual(self.Lines(), [])
                self.assertEqual(self.FocusedId(), last)
                self.assertEqual(self.Element(last).get_property("value"), typed[last])

    def test_next_press_clears_the_error(self):
        self.TypeInto("SpinEdit2", "12")
        self.Press(MouseButton.MIDDLE)
        self.assertEqual(self.ErrorShown(), DigitRangeError("B", 2, 12))
        self.Press(MouseButton.LEFT)
        self.assertIsNone(self.ErrorShown())
        self.assertEqual(self.Lines(), ZelkaSearch("1957"))

    def test_bounds_are_clamped_when_read(self):
        self.TypeInto("SpinEditMax", "99999")
        self.Press(MouseButton.MIDDLE)
        self.assertEqual(self.Element("SpinEditMax").get_property("value"), "99999")
        self.assertEqual(self.Lines(), ZelkaSearch("1357", "--min", "10", "--max", "6561"))
        self.TypeInto("SpinEditMin", "-3")
        self.TypeInto("SpinEditMax", "2")
        self.Press(MouseButton.RIGHT)
        self.assertEqual(self.Lines(), ZelkaSearch("--survey", "--min", "0", "--max", "2"))
        self.TypeInto("SpinEditMax", "12")
        self.TypeInto("SpinEditMin", "-")  # not a number: read as 0
        self.Press(MouseButton.MIDDLE)
        self.assertEqual(self.Lines(), ZelkaSearch("1357", "--min", "0", "--max", "12"))

    def test_boxes_take_full_width_digits_and_signs(self):
        cases = [  # box, typed, text kept, text after leaving the box
            ("SpinEdit2", "２", "2", "2"),
            ("SpinEdit3", "１２", "12", "9"),
            ("SpinEditMax", "１００", "100", "100"),
            ("SpinEditMin", "－５", "-5", "0"),
            ("SpinEditMin", "＋７", "+7", "+7"),
            ("SpinEdit4", "a8b", "8", "8"),
        ]
        for id, typed, kept, left in cases:
            with self.subTest(typed=typed):
                self.TypeInto(id, typed)
                self.assertEqual(self.Element(id).get_property("value"), kept)
                self.Keys(Keys.TAB)
                self.assertEqual(self.Element(id).get_property("value"), left)

    def test_boxes_tell_their_limits(self):
        limits = {id: (self.Element(id).get_attribute("aria-valuemin"), self.Element(id).get_attribute("aria-valuemax"))
                  for id in ("SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4", "SpinEditMin", "SpinEditMax")}
        self.assertEqual(limits, {"SpinEdit1": ("0", "9"), "SpinEdit2": ("0", "9"), "SpinEdit3": ("0", "9"),
                                  "SpinEdit4": ("0", "9"), "SpinEditMin": ("0", "6561"), "SpinEditMax": ("0", "6561")})

    def test_up_and_down_step_within_the_limits(self):
        self.Press(MouseButton.LEFT, "SpinEdit4")
        self.Keys(Keys.ARROW_UP, Keys.ARROW_UP, Keys.ARROW_UP)
        self.assertEqual(self.Element("SpinEdit4").get_property("value"), "9")
        self.Press(MouseButton.LEFT, "SpinEdit1")
        self.Keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        self.assertEqual(self.Element("SpinEdit1").get_property("value"), "0")
        self.TypeInto("SpinEditMax", "6560")
        self.Keys(Keys.ARROW_UP, Keys.ARROW_UP)
        self.assertEqual(self.Element("SpinEditMax").get_property("value"), "6561")

    def test_tap_lists_the_set_and_long_press_runs_the_survey(self):
        self.TypeInto("SpinEdit2", "15")
        self.Touch("ButtonRun", 0.05)
        self.assertEqual(self.Lines(), ZelkaSearch("1957"))
        self.assertEqual(self.FocusedId(), "ButtonRun")
        self.Touch("ButtonRun", 0.8)
        self.assertEqual(self.Lines(), self.Survey)

    def test_enter_lists_the_set_and_shift_enter_runs_the_survey(self):
        self.FocusRunByTab()
        self.Keys(Keys.SPACE)
        self.assertEqual(self.Lines(), INITIAL_LINES)
        self.Keys(Keys.ENTER)
        self.assertEqual(self.Lines(), ZelkaSearch("1357"))
        self.Keys(Keys.SHIFT, Keys.ENTER)
        self.assertEqual(self.Lines(), self.Survey)

    def test_panel_goes_above_the_text_area_on_a_phone(self):
        def Boxes():
            return self.Driver.execute_script(
                "const box = (id) => document.getElementById(id).getBoundingClientRect();"
                "return [box('PanelMain'), box('MemoKaitou')];")
        panel, memo = Boxes()
        self.assertGreaterEqual(panel["left"], memo["right"])
        self.Driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 390, "height": 800, "deviceScaleFactor": 1, "mobile": True})
        panel, memo = Boxes()
        self.assertLessEqual(panel["bottom"], memo["top"])
        self.Press(MouseButton.LEFT)
        self.assertEqual(self.Lines(), ZelkaSearch("1357"))

    def test_in_order_switch_is_labelled_and_off_at_start(self):
        self.assertFalse(self.InOrderChecked())
        label = self.Driver.execute_script(
            "const box = document.getElementById('CheckInOrder');"
            "return [box.type, box.labels.length, box.labels[0].id, box.labels[0].textContent];")
        self.assertEqual(label, ["checkbox", 1, "LabelInOrder", "順番どおり"])
        self.assertEqual(self.Element("LabelInOrder").get_attribute("title"), IN_ORDER_HINT)
        self.assertEqual(self.Element("CheckInOrder").get_attribute("title"), IN_ORDER_HINT)
        self.assertTrue(self.Element("LabelInOrder").is_displayed())

    def test_in_order_left_and_middle_press_list_the_digits_in_their_order(self):
        self.Press(MouseButton.LEFT, "InOrderCaption")  # a click on the label's text checks the box
        self.assertTrue(self.InOrderChecked())
        for digits, min, max, lines, caption in IN_ORDER_CASES:
            self.SetDigitsAndRange(digits, min, max)
            for button in (MouseButton.LEFT, MouseButton.MIDDLE):
                with self.subTest(digits=digits, min=min, max=max, button=button):
                    self.ClearLines()
                    self.Press(button)
                    self.assertIsNone(self.ErrorShown())
                    self.assertEqual(self.Lines(), lines)
                    self.assertEqual(self.Caption(), caption)
        # Unchecked, the catalogue's lines again.
        self.Press(MouseButton.LEFT, "CheckInOrder")
        self.assertFalse(self.InOrderChecked())
        self.SetDigitsAndRange("1357", "10", "10")
        self.Press(MouseButton.LEFT)
        self.assertEqual(self.Lines(), ZelkaSearch("1357"))
        self.assertEqual(self.Caption(), "1357　10～10　式 2 個（本質的に異なる答え 2 通り）")

    def test_in_order_by_touch_and_keyboard_leaves_the_survey_as_it_is(self):
        ticket = ["((1－3)＋5)＋7= 10"]
        self.UseSize(PHONE)
        self.Touch("LabelInOrder", 0.05)
        self.assertTrue(self.InOrderChecked())
        self.Touch("ButtonRun", 0.05)
        self.assertEqual(self.Lines(), ticket)
        self.Touch("ButtonRun", 0.8)
        self.assertEqual(self.Lines(), self.Survey)
        self.assertEqual(self.Caption(), self.SurveyCaption(10, 10))
        self.Touch("CheckInOrder", 0.05)
        self.assertFalse(self.InOrderChecked())
        self.Touch("ButtonRun", 0.05)
        self.assertEqual(self.Lines(), ZelkaSearch("1357"))

        # The switch comes after 計算 in the tab order; Space checks and unchecks it.
        self.FocusRunByTab()
        self.Keys(Keys.TAB)
        self.assertEqual(self.FocusedId(), "CheckInOrder")
        self.Keys(Keys.SPACE)
        self.assertTrue(self.InOrderChecked())
        self.Keys(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.FocusedId(), "ButtonRun")
        self.Keys(Keys.ENTER)
        self.assertEqual(self.Lines(), ticket)
        self.Keys(Keys.SHIFT, Keys.ENTER)
        self.assertEqual(self.Lines(), self.Survey)
        self.Keys(Keys.TAB, Keys.SPACE)
        self.assertFalse(self.InOrderChecked())
        self.Keys(Keys.SHIFT, Keys.TAB)
        self.Keys(Keys.ENTER)
        self.assertEqual(self.Lines(), ZelkaSearch("1357"))

    def test_caption_says_what_the_lines_are_and_how_many(self):
        cases = [  # digits, range, button, the lines, the caption
            ("1357", "10", "10", MouseButton.LEFT, ZelkaSearch("1357"),
             "1357　10～10　式 2 個（本質的に異なる答え 2 通り）"),
            ("0359", "0", "6561", MouseButton.MIDDLE, ZelkaSearch("0359", "--min", "0", "--max", "6561"), None),
            ("0000", "10", "10", MouseButton.LEFT, [], "0000　10～10　式はありません"),
            ("1357", "20", "10", MouseButton.LEFT, [], "1357　20～10　式はありません"),
            ("1357", "10", "10", MouseButton.RIGHT, self.Survey, self.SurveyCaption(10, 10)),
            ("1357", "0", "99999", MouseButton.LEFT,  # the caption names the bound the search took
             ZelkaSearch("1357", "--min", "0", "--max", "6561"), None),
        ]
        for size in (DESKTOP, PHONE):
            with self.subTest(size=size):
                self.setUp()
                self.UseSize(size)
                caption = self.Element("ResultsCaption")
                self.assertEqual(caption.get_attribute("aria-live"), "polite")
                self.assertEqual(self.Caption(), "")
                for digits, min, max, button, lines, expected in cases:
                    with self.subTest(digits=digits, min=min, max=max, button=button):
                        self.SetDigitsAndRange(digits, min, max)
                        self.Press(button)
                        self.assertEqual(self.Lines(), lines)
                        self.assertEqual(self.SelectedLines(), "\n".join(lines))
                        if expected is None:  # as many as the lines, fewer answers
                            found = re.fullmatch(f"{digits}　{min}～6561　式 {len(lines)} 個"
                                                 r"（本質的に異なる答え ([0-9]+) 通り）", self.Caption())
                            self.assertIsNotNone(found, self.Caption())
                            self.assertTrue(0 < int(found[1]) < len(lines))
                        else:
                            self.assertEqual(self.Caption(), expected)
                        self.AssertCaptionAboveTheLines(size)
                # An error leaves no caption of lines no longer shown.
                self.TypeInto("SpinEdit4", "99")
                self.Press(MouseButton.MIDDLE)
                self.assertEqual(self.ErrorShown(), DigitRangeError("D", 4, 99))
                self.assertEqual(self.Caption(), "")

    def AssertCaptionAboveTheLines(self, size):
        caption, memo, width, overflow = self.Driver.execute_script(
            "const box = (id) => document.getElementById(id).getBoundingClientRect();"
            "const c = document.getElementById('ResultsCaption');"
            "return [box('ResultsCaption'), box('MemoKaitou'), document.documentElement.clientWidth,"
            " c.scrollWidth - c.clientWidth];")
        self.assertTrue(self.Element("ResultsCaption").is_displayed())
        self.assertLessEqual(caption["bottom"], memo["top"])
        self.assertGreater(caption["height"], 0)
        self.assertAlmostEqual(caption["left"], memo["left"], delta=1)
        self.assertLessEqual(caption["right"], width)
        self.assertEqual(overflow, 0)  # the whole caption shown, wrapped if need be
        self.assertLessEqual(width, size[0])

    def test_accessibility_check_finds_nothing(self):
        self.Driver.execute_script(pathlib.Path(os.environ["ZELKA_AXE"]).read_text(encoding="utf-8"))
        check = ("const done = arguments[arguments.length - 1];"
                 "axe.run(document).then((r) => done(r.violations.map((v) => v.id + ': ' + v.help)),"
                 " (e) => done(['axe failed: ' + e]));")
        self.assertEqual(self.Driver.execute_async_script(check), [])
        # Again with the error shown, on a phone.
        self.Driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 390, "height": 800, "deviceScaleFactor": 1, "mobile": True})
        self.TypeInto("SpinEdit4", "99")
        self.Press(MouseButton.MIDDLE)
        self.assertEqual(self.ErrorShown(), DigitRangeError("D", 4, 99))
        self.assertEqual(self.Driver.execute_async_script(check), [])

    def test_accessibility_check_with_the_switch_on_and_a_caption(self):
        self.Driver.execute_script(pathlib.Path(os.environ["ZELKA_AXE"]).read_text(encoding="utf-8"))
        check = ("const done = arguments[arguments.length - 1];"
                 "axe.run(document).then((r) => done(r.violations.map((v) => v.id + ': ' + v.help)),"
                 " (e) => done(['axe failed: ' + e]));")
        for size in (DESKTOP, PHONE):
            with self.subTest(size=size):
                self.UseSize(size)
                if not self.InOrderChecked():
                    self.Press(MouseButton.LEFT, "CheckInOrder")
                self.Press(MouseButton.LEFT)
                self.assertEqual(self.Caption(), IN_ORDER_CASES[0][4])
                self.assertEqual(self.Driver.execute_async_script(check), [])

    # The results on a phone.

    def AssertNothingCutOff(self):
        """Every line of the results area within its width, each result line whole on one row
        and clear of its set's label, and nothing to swipe sideways."""
        facts = self.Driver.execute_script("""
            const memo = document.getElementById('MemoKaitou');
            const box = memo.getBoundingClientRect(), style = getComputedStyle(memo);
            const left = box.left + memo.clientLeft + parseFloat(style.paddingLeft) - 0.5;
            const right = box.left + memo.clientLeft + memo.clientWidth - parseFloat(style.paddingRight) + 0.5;
            const problems = [];
            // What shows of a text: up to its last character that is not a space, which a wrap
            // leaves hanging at the end of a row.
            const shown = (node) => {
              const range = document.createRange();
              range.setStart(node, 0);
              range.setEnd(node, node.data.trimEnd().length);
              return range;
            };
            const within = (rects, line) => {
              for (const rect of rects)
                if (rect.width > 0 && (rect.left < left || rect.right > right))
                  problems.push('beyond the edge: ' + line.textContent);
            };
            let wrapped = 0;
            for (const line of memo.querySelectorAll('.Line')) {
              const results = line.querySelectorAll('.Result');
              const label = line.firstChild && line.firstChild.nodeType === Node.TEXT_NODE ? shown(line.firstChild) : null;
              if (label)
                within(label.getClientRects(), line);
              if (results.length === 0)
                continue;
              const labelRight = label ? label.getBoundingClientRect().right : left;
              const rows = new Set();
              for (const result of results) {
                const rects = result.getClientRects();
                within(rects, line);
                if (rects.length !== 1)
                  problems.push('split: ' + result.textContent);
                else if (rects[0].left < labelRight - 0.5)
                  problems.push('under the label: ' + line.textContent);
                rows.add(Math.round(result.getBoundingClientRect().top));
              }
              if (rows.size > 1)
                ++wrapped;
            }
            const page = document.documentElement;
            if (page.scrollWidth > page.clientWidth)
              problems.push('page wider than the screen: ' + page.scrollWidth);
            if (memo.scrollWidth > memo.clientWidth)
              problems.push('results wider than their area: ' + memo.scrollWidth);
            return [problems, wrapped];""")
        problems, wrapped = facts
        self.assertEqual(problems, [])
        return wrapped

    def test_nothing_is_cut_off_on_a_phone(self):
        for size in NARROW_PHONES:
            with self.subTest(size=size):
                self.setUp()
                self.UseSize(size)
                self.assertEqual(self.Lines(), INITIAL_LINES)
                self.AssertNothingCutOff()  # the explanation wraps
                self.Touch("ButtonRun", 0.8)
                self.assertEqual(self.Lines(), self.Survey)
                self.assertGreater(self.AssertNothingCutOff(), 0)  # survey lines wrap, their labels clear
                self.assertEqual(self.SelectedLines(), "\n".join(self.Survey))
                # Turned to a wide screen and back, the same lines, wrapped again.
                self.UseSize(DESKTOP)
                self.assertEqual(self.Lines(), self.Survey)
                self.UseSize(size)
                self.assertGreater(self.AssertNothingCutOff(), 0)
                self.assertEqual(self.SelectedLines(), "\n".join(self.Survey))
                self.SetDigitsAndRange("0359", "0", "6561")
                self.Touch("ButtonRun", 0.05)
                expected = ZelkaSearch("0359", "--min", "0", "--max", "6561")
                self.assertEqual(self.Lines(), expected)
                self.AssertNothingCutOff()
                self.assertEqual(self.SelectedLines(), "\n".join(expected))
        # On a desktop the lines stay unwrapped, as in the window; turned to a phone, they wrap
        # between their result lines as if calculated there.
        self.setUp()
        self.Press(MouseButton.RIGHT)
        self.assertEqual(self.Driver.execute_script(
            "return getComputedStyle(document.getElementById('MemoKaitou')).whiteSpace"), "pre")
        self.UseSize(PHONE)
        self.assertEqual(self.Lines(), self.Survey)
        self.assertGreater(self.AssertNothingCutOff(), 0)
        self.assertEqual(self.SelectedLines(), "\n".join(self.Survey))

    def WrappedRows(self):
        """Each line of the results area that wraps, as its rows of text as laid out, each row
        with the left edge of its first character that is not a space: every character measured
        where it is drawn."""
        return self.Driver.execute_script("""
            const wrapped = [];
            for (const line of document.querySelectorAll('#MemoKaitou .Line')) {
              const rows = [];
              const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
              for (let node = walker.nextNode(); node; node = walker.nextNode())
                for (let at = 0; at < node.data.length; ++at) {
                  if (node.data[at] === '\\n')
                    continue;
                  const range = document.createRange();
                  range.setStart(node, at);
                  range.setEnd(node, at + 1);
                  const box = [...range.getClientRects()].find((rect) => rect.width > 0);
                  if (!box)
                    continue;
                  let row = rows[rows.length - 1];
                  if (!row || Math.abs(box.top - row.top) >= 1)
                    rows.push(row = { top: box.top, left: null, text: '' });
                  row.text += node.data[at];
                  if (row.left === null && node.data[at] !== ' ')
                    row.left = box.left;
                }
              if (rows.length > 1)
                wrapped.push(rows);
            }
            return wrapped;""")

    def test_explanation_wraps_without_a_character_or_two_alone_on_a_phone(self):
        for size in NARROW_PHONES[:2]:  # the explanation fits the widest
            with self.subTest(size=size):
                self.UseSize(size)
                self.assertEqual(self.Lines(), INITIAL_LINES)
                wrapped = self.WrappedRows()
                self.assertGreaterEqual(len(wrapped), 5)
                for rows in wrapped:
                    texts = [row["text"] for row in rows]
                    self.assertTrue(all(len(text.strip()) >= 3 for text in texts), texts)
                    # The rows after the first start under its text, past its indent.
                    self.assertTrue(texts[0].startswith("    "), texts)
                    for row in rows[1:]:
                        self.assertAlmostEqual(row["left"], rows[0]["left"], delta=1, msg=texts)

    def test_results_are_not_editable(self):
        memo = self.Element("MemoKaitou")
        self.assertEqual(memo.tag_name, "pre")
        self.assertFalse(memo.get_property("isContentEditable"))
        self.assertEqual(memo.get_attribute("aria-label"), "式の一覧")
        editable = ("const e = document.activeElement;"
                    "return e.isContentEditable || e.tagName === 'TEXTAREA' || e.tagName === 'INPUT';")
        for size in (DESKTOP, PHONE):
            with self.subTest(size=size):
                self.UseSize(size)
                self.Touch("MemoKaitou", 0.05)
                self.assertFalse(self.Driver.execute_script(editable))
                self.Press(MouseButton.LEFT, "MemoKaitou")
                self.assertFalse(self.Driver.execute_script(editable))
                self.Keys("12", Keys.BACKSPACE, Keys.DELETE, Keys.ENTER)
                self.assertEqual(self.Lines(), INITIAL_LINES)

    def test_ways_to_calculate_are_shown_beside_run(self):
        self.assertEqual(self.Element("RunWays").get_property("innerText"), RUN_WAYS)
        self.assertEqual(self.Element("ButtonRun").get_attribute("aria-describedby"), "RunWays")
        boxes = ("const box = (id) => document.getElementById(id).getBoundingClientRect();"
                 "const ways = document.getElementById('RunWays');"
                 "return [box('ButtonRun'), box('RunWays'), box('PanelMain'), ways.scrollWidth - ways.clientWidth,"
                 " ways.clientHeight / parseFloat(getComputedStyle(ways).lineHeight)];")
        for size in [DESKTOP] + NARROW_PHONES:
            with self.subTest(size=size):
                self.UseSize(size)
                self.assertTrue(self.Element("RunWays").is_displayed())
                run, ways, panel, overflow, rows = self.Driver.execute_script(boxes)
                self.assertEqual(overflow, 0)
                self.assertAlmostEqual(rows, 2, delta=0.1)  # each way whole on its row
                self.assertGreaterEqual(ways["left"], panel["left"])
                self.assertLessEqual(ways["right"], panel["right"])
                if size == DESKTOP:  # right under it in the narrow panel
                    self.assertGreaterEqual(ways["top"], run["bottom"])
                    self.assertLess(ways["top"] - run["bottom"], 20)
                else:  # on its right, on the same row
                    self.assertGreaterEqual(ways["left"], run["right"])
                    self.assertLess(ways["top"], run["bottom"])
                    self.assertGreater(ways["bottom"], run["top"])

    def test_nothing_found_is_said_in_the_results_area(self):
        def Said():
            return self.Driver.execute_script(
                "return getComputedStyle(document.getElementById('MemoKaitou'), '::before').content")
        cases = [  # digits, range, button, what the area says, the lines
            ("0000", "10", "10", MouseButton.LEFT, '"式はありません"', []),
            ("1357", "20", "10", MouseButton.MIDDLE, '"式はありません"', []),
            ("1357", "10", "10", MouseButton.LEFT, "none", ZelkaSearch("1357")),
            ("1357", "0", "0", MouseButton.RIGHT, "none", ZelkaSearch("--survey", "--min", "0", "--max", "0")),
            ("0099", "10", "10", MouseButton.LEFT, '"式はありません"', []),
        ]
        self.assertEqual(Said(), "none")
        for size in (DESKTOP, PHONE):
            self.UseSize(size)
            for digits, min, max, button, said, lines in cases:
                with self.subTest(size=size, digits=digits, min=min, max=max, button=button):
                    self.SetDigitsAndRange(digits, min, max)
                    self.Press(button)
                    self.assertEqual(Said(), said)
                    self.assertEqual(self.Lines(), lines)
                    self.assertEqual(self.SelectedLines(), "\n".join(lines))
                    if said != "none":
                        height = self.Driver.execute_script(
                            "return document.getElementById('MemoKaitou').scrollHeight")
                        self.assertGreater(height, 10)
            # An error says why itself, in its own place.
            self.TypeInto("SpinEdit4", "99")
            self.Press(MouseButton.MIDDLE)
            self.assertEqual(self.ErrorShown(), DigitRangeError("D", 4, 99))
            self.assertEqual(Said(), "none")
            self.assertEqual(self.Lines(), [])

    def test_results_open_at_their_top(self):
        position = ("const memo = document.getElementById('MemoKaitou');"
                    "return [memo.scrollTop, memo.scrollHeight - memo.clientHeight,"
                    " (() => { const all = document.createRange(); all.selectNodeContents(memo);"
                    "  return all.getClientRects()[0].top - memo.getBoundingClientRect().top; })()];")
        for size in (DESKTOP, PHONE):
            with self.subTest(size=size):
                self.UseSize(size)
                self.Press(MouseButton.RIGHT)
                top, room, first = self.Driver.execute_script(position)
                self.assertEqual(top, 0)
                self.assertGreater(room, 0)  # there is more below
                self.assertLess(first, 10)
                self.Driver.execute_script("document.getElementById('MemoKaitou').scrollTop = 1e6")
                self.SetDigitsAndRange("0359", "0", "6561")
                self.Press(MouseButton.LEFT)
                top, room, first = self.Driver.execute_script(position)
                self.assertEqual(top, 0)
                self.assertGreater(room, 0)
                self.assertEqual(self.Lines(), ZelkaSearch("0359", "--min", "0", "--max", "6561"))

    # Remembered boxes, the dark theme, copy and save.

    def BoxValues(self):
        return [self.Element(id).get_property("value")
                for id in ("SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4", "SpinEditMin", "SpinEditMax")]

    def test_digits_and_range_are_remembered_across_reloads(self):
        self.SetDigitsAndRange("2468", "5", "20")
        self.Press(MouseButton.LEFT)
        self.Reload()
        self.assertEqual(self.BoxValues(), ["2", "4", "6", "8", "5", "20"])
        self.Press(MouseButton.LEFT)
        self.assertEqual(self.Lines(), ZelkaSearch("2468", "--min", "5", "--max", "20"))
        # Left while being edited, beyond their limits and in full width: brought in on reload.
        self.TypeInto("SpinEditMax", "９９９９９")
        self.TypeInto("SpinEdit1", "12")
        self.Reload()
        self.assertEqual(self.BoxValues(), ["9", "4", "6", "8", "5", "6561"])
        # Stepped with the keys, on a phone.
        self.UseSize(PHONE)
        self.Press(MouseButton.LEFT, "SpinEdit2")
        self.Keys(Keys.ARROW_DOWN)
        self.Reload()
        self.assertEqual(self.BoxValues(), ["9", "3", "6", "8", "5", "6561"])
        self.Touch("ButtonRun", 0.05)
        self.assertEqual(self.Lines(), ZelkaSearch("9368", "--min", "5", "--max", "6561"))
        # Nothing kept: the first values.
        self.ForgetBoxes()
        self.Open(pathlib.Path(os.environ["ZELKA_PAGE"]).resolve().as_uri())
        self.assertEqual(self.BoxValues(), ["1", "3", "5", "7", "10", "10"])

    def test_only_values_in_their_limits_are_remembered(self):
        self.SetDigitsAndRange("2468", "5", "20")
        self.Keys(Keys.TAB)
        kept = ["2", "4", "6", "8", "5", "20"]
        cases = [  # box, typed, whether it is left before the reload
            ("SpinEdit1", "", True), ("SpinEdit3", "-", True), ("SpinEdit4", "+", False),
            ("SpinEditMin", "-", False), ("SpinEditMax", "", True), ("SpinEditMax", "-", False),
        ]
        for id, typed, left in cases:
            with self.subTest(id=id, typed=typed, left=left):
                self.TypeInto(id, typed)
                if left:
                    self.Keys(Keys.TAB)
                self.assertEqual(self.Element(id).get_property("value"), typed)  # shown as typed
                self.Reload()
                self.assertEqual(self.BoxValues(), kept)  # the value before comes back
                stored = json.loads(self.Driver.execute_script("return localStorage.getItem('ZelkaPuzzle.Boxes')"))
                self.assertEqual(stored, kept)
        # What an earlier page kept as typed, a blank or a sign, leaves the first value.
        self.Driver.execute_script(
            "localStorage.setItem('ZelkaPuzzle.Boxes', JSON.stringify(['', '-', '5', '+', '12', '99999']))")
        self.Reload()
        self.assertEqual(self.BoxValues(), ["1", "3", "5", "7", "12", "6561"])

    def test_in_order_is_remembered_across_reloads(self):
        self.UseSize(PHONE)
        self.SetDigitsAndRange("2468", "5", "20")
        for checked in (True, False):
            with self.subTest(checked=checked):
                self.Touch("CheckInOrder", 0.05)
                self.assertEqual(self.InOrderChecked(), checked)
                self.Reload()
                self.assertEqual(self.InOrderChecked(), checked)
                self.Touch("ButtonRun", 0.05)
                rule = ["--in-order"] if checked else []
                self.assertEqual(self.Lines(), ZelkaSearch(*rule, "2468", "--min", "5", "--max", "20"))

    def test_four_digits_pasted_fill_the_boxes(self):
        self.Driver.execute_cdp_cmd("Browser.grantPermissions",
                                    {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        first = ["1", "3", "5", "7", "10", "10"]
        cases = [  # the box pasted into, the text pasted, the boxes after
            ("SpinEdit1", "2468", ["2", "4", "6", "8", "10", "10"]),
            ("SpinEdit3", "０３５９", ["0", "3", "5", "9", "10", "10"]),  # full-width, as an input method types it
            ("SpinEdit4", " 1199\n", ["1", "1", "9", "9", "10", "10"]),  # a copied line
            ("SpinEdit2", "35", ["1", "35", "5", "7", "10", "10"]),  # not four digits: pasted as today
            ("SpinEdit1", "24689", ["24689", "3", "5", "7", "10", "10"]),
            ("SpinEdit2", "2 4 6 8", ["1", "2468", "5", "7", "10", "10"]),
            ("SpinEditMin", "2468", ["1", "3", "5", "7", "2468", "10"]),  # a range box takes a number
        ]
        for id, pasted, boxes in cases:
            with self.subTest(id=id, pasted=pasted):
                self.Driver.execute_script("for (const box of document.querySelectorAll('input[role=spinbutton]'))"
                                           " box.value = box.defaultValue;")
                self.assertEqual(self.BoxValues(), first)
                self.Driver.execute_async_script(
                    "navigator.clipboard.writeText(arguments[0]).then(arguments[1], (e) => arguments[1]('' + e));",
                    pasted)
                self.TypeInto(id, "")
                self.Keys(Keys.CONTROL, "v")
                self.assertEqual(self.BoxValues(), boxes)
                self.assertEqual(self.FocusedId(), id)
        # The boxes filled are read and remembered as if typed.
        self.setUp()
        self.Driver.execute_async_script("navigator.clipboard.writeText('2468').then(arguments[0])")
        self.TypeInto("SpinEdit2", "")
        self.Keys(Keys.CONTROL, "v")
        self.Press(MouseButton.LEFT)
        self.assertEqual(self.Lines(), ZelkaSearch("2468"))
        self.Reload()
        self.assertEqual(self.BoxValues(), ["2", "4", "6", "8", "10", "10"])

    def Colours(self):
        """The page's, the results', the boxes', 計算's and the practice view's background and text,
        its cards' and level choice's too, as [r, g, b]."""
        return self.Driver.execute_script(
            "const rgb = (text) => text.match(/[0-9.]+/g).slice(0, 3).map(Number);"
            "return ['body', 'MemoKaitou', 'SpinEdit1', 'ButtonRun', 'ButtonPractice', 'Practice', 'PracticeAnswer',"
            " 'ButtonCheck', 'ButtonBack', 'Card1', 'ButtonPlus', 'PuzzleLevel'].map((id) => {"
            " const e = id === 'body' ? document.body : document.getElementById(id);"
            " const s = getComputedStyle(e); return [rgb(s.backgroundColor), rgb(s.color)]; });")

    @staticmethod
    def Lightness(rgb):
        return sum(rgb) / (3 * 255)

    def test_dark_theme_follows_the_system(self):
        for background, text in self.Colours():
            self.assertGreater(self.Lightness(background), 0.8)
            self.assertLess(self.Lightness(text), 0.2)
        self.Driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                    {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        for background, text in self.Colours():
            self.assertLess(self.Lightness(background), 0.3)
            self.assertGreater(self.Lightness(text), 0.8)
        self.Driver.execute_script(pathlib.Path(os.environ["ZELKA_AXE"]).read_text(encoding="utf-8"))
        for size in (DESKTOP, PHONE):
            with self.subTest(size=size):
                self.UseSize(size)
                self.Press(MouseButton.LEFT)
                self.assertEqual(self.Lines(), ZelkaSearch("1357"))
                self.assertEqual(self.AxeViolations(), [])
                self.TypeInto("SpinEdit4", "99")
                self.Press(MouseButton.MIDDLE)
                self.assertEqual(self.ErrorShown(), DigitRangeError("D", 4, 99))
                self.assertEqual(self.AxeViolations(), [])
                self.TypeInto("SpinEdit4", "7")

    def AxeViolations(self):
        return self.Driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document).then((r) => done(r.violations.map((v) => v.id + ': ' + v.help)),"
            " (e) => done(['axe failed: ' + e]));")

    def ContrastCheck(self, view):
        """axe's colour-contrast check of the page: its violations, and the parts of the view
        (each named by its id, or its nearest ancestor's) that it judged, and that it could not."""
        return self.Driver.execute_async_script(
            "const [view, done] = arguments;"
            "const inView = (nodes) => nodes.map((n) => document.querySelector(n.target[0]))"
            "  .filter((e) => e.closest(view)).map((e) => e.closest('[id]').id);"
            "axe.run(document, { runOnly: ['color-contrast'] }).then((r) => done({"
            "  violations: r.violations.flatMap((v) => v.nodes.map((n) => n.target[0] + ': ' + n.failureSummary)),"
            "  judged: r.passes.flatMap((v) => inView(v.nodes)), unjudged: r.incomplete.flatMap((v) => inView(v.nodes)),"
            "}), (e) => done({ violations: ['axe failed: ' + e], judged: [], unjudged: [] }));", view)

    def AssertContrast(self, view, parts):
        check = self.ContrastCheck(view)
        self.assertEqual(check["violations"], [])
        self.assertEqual(check["unjudged"], [])
        self.assertLessEqual(set(parts), set(check["judged"]))

    def test_every_view_has_contrast_in_both_themes(self):
        self.Driver.execute_script(pathlib.Path(os.environ["ZELKA_AXE"]).read_text(encoding="utf-8"))
        panel_parts = ["LabelSuuji", "SpinEdit1", "SpinEditMax", "ButtonRun", "RunWays", "InOrderCaption",
                       "ButtonPractice"]
        main_states = [  # the digit D typed, the button, the parts shown then
            ("7", MouseButton.LEFT, panel_parts + ["ResultsCaption", "ButtonCopy", "ButtonSave", "MemoKaitou"]),
            ("99", MouseButton.MIDDLE, panel_parts + ["ErrorReport"]),
        ]
        practice_parts = ["PracticeTitle", "ButtonBack", "LabelPuzzle", "PracticePuzzle", "ButtonNewPuzzle",
                          "LabelGoal", "PracticeGoal", "LabelAnswer", "PracticeAnswer", "ButtonCheck", "ButtonHint",
                          "PracticeVerdict", "SolvedCountCaption", "SolvedCount"]
        for scheme in ("light", "dark"):
            self.Driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                        {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
            for size in (DESKTOP, PHONE):
                self.UseSize(size)
                for digit, button, parts in main_states:
                    with self.subTest(scheme=scheme, size=size, view="main", digit=digit):
                        self.TypeInto("SpinEdit4", digit)
                        self.Press(button)
                        self.AssertContrast("main", parts)
                self.Press(MouseButton.LEFT, "ButtonPractice")
                for answer, parts in (("13+5+7", practice_parts), ("(5+1+7)-3", practice_parts + ["PracticeHints"])):
                    with self.subTest(scheme=scheme, size=size, view="practice", answer=answer):
                        self.TypeInto("PracticePuzzle", "1357")
                        self.TypeInto("PracticeAnswer", answer)
                        self.Keys(Keys.ENTER)
                        if "PracticeHints" in parts:
                            self.Press(MouseButton.LEFT, "ButtonHint")
                        self.AssertContrast("#Practice", parts)
                self.Press(MouseButton.LEFT, "ButtonBack")

    def Clipboard(self):
        return self.Driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.readText().then(done, (e) => done('unreadable: ' + e));")

    def test_copy_and_save_give_the_lines_as_the_command_writes_them(self):
        downloads = tempfile.mkdtemp(prefix="zelka-page-downloads-")
        self.addCleanup(shutil.rmtree, downloads, True)
        self.Driver.execute_cdp_cmd("Browser.grantPermissions",
                                    {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.Driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
        captions = [self.Element(id).text for id in ("ButtonCopy", "ButtonSave")]
        self.assertEqual(captions, ["コピー", "保存"])
        enabled = ("return [document.getElementById('ButtonCopy').disabled,"
                   " document.getElementById('ButtonSave').disabled].map((d) => !d);")
        self.assertEqual(self.Driver.execute_script(enabled), [False, False])
        saved = pathlib.Path(downloads) / "zelka-puzzle.txt"
        cases = [  # size, digits, range, a tap or a button, zelka-search's arguments
            (DESKTOP, "1357", "10", "10", MouseButton.LEFT, ["1357"]),
            (DESKTOP, "0359", "0", "6561", MouseButton.MIDDLE, ["0359", "--min", "0", "--max", "6561"]),
            (PHONE, "1357", "10", "10", 0.8, ["--survey"]),
            (PHONE, "1199", "0", "100", 0.05, ["1199", "--min", "0", "--max", "100"]),
        ]
        for size, digits, min, max, press, arguments in cases:
            with self.subTest(size=size, arguments=arguments):
                self.UseSize(size)
                self.SetDigitsAndRange(digits, min, max)
                if size == DESKTOP:
                    self.Press(press)
                    self.Press(MouseButton.LEFT, "ButtonCopy")
                else:
                    self.Touch("ButtonRun", press)
                    self.Touch("ButtonCopy", 0.05)
                expected = ZelkaSearchOutput(*arguments)
                self.assertEqual(self.Driver.execute_script(enabled), [True, True])
                WebDriverWait(self.Driver, 5).until(lambda driver: self.Element("CopyNotice").text)
                self.assertEqual(self.Element("CopyNotice").text, "コピーしました")
                self.assertEqual(self.Clipboard(), expected.decode("utf-8"))
                if size == DESKTOP:
                    self.Press(MouseButton.LEFT, "ButtonSave")
                else:
                    self.Touch("ButtonSave", 0.05)
                WebDriverWait(self.Driver, 10).until(
                    lambda driver: saved.exists() and saved.read_bytes() == expected)
                self.assertEqual(sorted(path.name for path in saved.parent.iterdir()), ["zelka-puzzle.txt"])
                saved.unlink()
        # Nothing to copy or save after nothing found.
        self.SetDigitsAndRange("0000", "10", "10")
        self.Press(MouseButton.LEFT)
        self.assertEqual(self.Driver.execute_script(enabled), [False, False])
        self.assertEqual(self.Element("CopyNotice").text, "")

    # Served over http: installable, and working after the server is gone.

    def ServeSite(self):
        """Starts a web server of the site on a free port; answers it and the page's address."""
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        server = subprocess.Popen([sys.executable, "-m", "http.server", str(port), "--bind", "127.0.0.1",
                                   "--directory", os.environ["ZELKA_SITE"]],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.StopServer, server)
        for _ in range(100):
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                return server, f"http://127.0.0.1:{port}/"
            except OSError:
                time.sleep(0.05)
        self.fail("the web server did not start")

    @staticmethod
    def StopServer(server):
        if server.poll() is None:
            server.terminate()
            server.wait()

    def test_served_page_installs_and_works_with_the_server_gone(self):
        for size in (DESKTOP, PHONE):
            with self.subTest(size=size):
                server, url = self.ServeSite()
                self.UseSize(size)
                self.Open(url)
                manifest = self.Driver.execute_cdp_cmd("Page.getAppManifest", {})
                self.assertEqual(manifest["errors"], [])
                self.assertEqual(json.loads(manifest["data"])["name"], self.Driver.title)
                self.assertEqual(json.loads(manifest["data"])["short_name"], "10をつくる")  # the home screen's
                self.assertEqual(self.Driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                                 {"installabilityErrors": []})
                self.Driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
                self.assertEqual(self.Driver.execute_script(
                    "return document.getElementById('Icon').href"), url + "icon.svg")
                self.StopServer(server)
                with self.assertRaises(OSError):
                    socket.create_connection(("127.0.0.1", int(url.split(":")[2].strip("/"))), timeout=1)
                self.Reload()
                self.assertTrue(self.Driver.execute_script("return navigator.serviceWorker.controller !== null"))
                self.assertEqual(self.Lines(), INITIAL_LINES)
                self.SetDigitsAndRange("2468", "0", "20")
                self.Press(MouseButton.LEFT)
                self.assertEqual(self.Lines(), ZelkaSearch("2468", "--min", "0", "--max", "20"))
                self.Press(MouseButton.RIGHT)
                self.assertEqual(self.Lines(), ZelkaSearch("--survey", "--min", "0", "--max", "20"))
                icon = self.Driver.execute_async_script(
                    "fetch('icon.svg').then((r) => r.text()).then(arguments[0], (e) => arguments[0]('' + e));")
                self.assertTrue(icon.startswith("<svg"), icon)
                self.Driver.execute_script(pathlib.Path(os.environ["ZELKA_AXE"]).read_text(encoding="utf-8"))
                self.assertEqual(self.AxeViolations(), [])

WIDE_DESKTOP = (1280, 800)


def ZelkaSearchVerdict(*arguments):
    """zelka-search's one line for --check, whatever its exit status says of the answer."""
    result = subprocess.run([os.environ["ZELKA_SEARCH"], *arguments], capture_output=True)
    assert result.returncode in (0, 3), result
    return result.stdout.decode("utf-8").rstrip("\n")


# The operators as the board's buttons name them.
SYMBOLS = {"+": "＋", "-": "－", "*": "×", "/": "÷"}

# Puzzles solved by taps alone: each join's first card's place, operator and second card's
# place, with the cards after it; then the expression the joins build, as typed.
TAP_CASES = [
    ("1357", [(0, "+", 2, ["6", "3", "7"]), (0, "+", 2, ["13", "3"]), (0, "-", 1, ["10"])], "((1+5)+7)-3"),
    ("3478", [(2, "/", 1, ["3", "7/4", "8"]), (1, "-", 0, ["-5/4", "8"]), (0, "*", 1, ["-10"])], "((7/4)-3)*8"),
    # Through a fraction: 1÷5 reads 1/5.
    ("1158", [(1, "/", 2, ["1", "1/5", "8"]), (0, "-", 1, ["4/5", "8"]), (1, "/", 0, ["10"])], "8/(1-(1/5))"),
]

def JoinsOf(digits, expression):
    """The joins that build expression, bracketed as zelka-search writes one (bars about it or
    not), from the cards of digits: each as (first card's place, operator, second card's place),
    the places as the board has them at that join."""
    text = expression.strip().strip("|").translate(str.maketrans("＋－×÷", "+-*/"))
    at = 0

    def Term():
        nonlocal at
        at += 1
        if text[at - 1] != "(":
            return text[at - 1]
        node = Expression()
        at += 1  # its ")"
        return node

    def Expression():
        nonlocal at
        left = Term()
        if at == len(text) or text[at] not in "+-*/":
            return left
        at += 1
        return (left, text[at - 1], Term())

    places = [[digit] for digit in digits]  # the cards, each known by its identity
    unused = list(places)
    joins = []

    def Card(node):
        if isinstance(node, str):
            card = next(card for card in unused if card[0] == node)
            unused.remove(card)
            return card
        left, op, right = node
        first, second = Card(left), Card(right)
        place = lambda card: next(k for k, held in enumerate(places) if held is card)
        joins.append((place(first), op, place(second)))
        made = [None]
        places[place(first)] = made
        del places[place(second)]
        return made

    Card(Expression())
    return joins


# The page's clock stopped at a local time, set before the page's own script runs.
CLOCK_SCRIPT = """(() => {
  const now = new Date(%s).getTime(), PageDate = Date;
  window.Date = class extends PageDate {
    constructor(...args) { if (args.length === 0) super(now); else super(...args); }
    static now() { return now; }
  };
})();"""


class ZelkaPracticeTest(unittest.TestCase):
    """The 練習 view, driven by mouse, keys and touch, and held to zelka-search's verdicts,
    hints and puzzles."""

    # The browser, the page and the input of the page's tests.
    setUpClass = ZelkaPageTest.__dict__["setUpClass"]
    tearDownClass = ZelkaPageTest.__dict__["tearDownClass"]
    setUp = ZelkaPageTest.setUp
    tearDown = ZelkaPageTest.tearDown
    ForgetBoxes = ZelkaPageTest.ForgetBoxes
    Open = ZelkaPageTest.Open
    WaitUntilReady = ZelkaPageTest.WaitUntilReady
    Reload = ZelkaPageTest.Reload
    Lines = ZelkaPageTest.Lines
    Element = ZelkaPageTest.Element
    FocusedId = ZelkaPageTest.FocusedId
    Press = ZelkaPageTest.Press
    TypeInto = ZelkaPageTest.TypeInto
    Touch = ZelkaPageTest.Touch
    Keys = ZelkaPageTest.Keys
    UseSize = ZelkaPageTest.UseSize
    AxeViolations = ZelkaPageTest.AxeViolations
    ContrastCheck = ZelkaPageTest.ContrastCheck
    AssertContrast = ZelkaPageTest.AssertContrast

    def Text(self, id):
        return self.Driver.execute_script("return document.getElementById(arguments[0]).textContent", id)

    def Verdict(self):
        return self.Text("PracticeVerdict")

    def Puzzle(self):
        return self.Element("PracticePuzzle").get_property("value")

    def SolvedCount(self):
        return int(self.Element("SolvedCount").get_property("value"))

    def Hints(self):
        """The hints shown, as zelka-search writes them: "1. caption：text"."""
        texts = self.Driver.execute_script(
            "return [...document.querySelectorAll('#PracticeHints dt, #PracticeHints dd')].map((e) => e.textContent);")
        return [f"{step + 1}. {texts[2 * step]}：{texts[2 * step + 1]}" for step in range(len(texts) // 2)]

    def Tap(self, id):
        self.Touch(id, 0.05)

    def OpenPractice(self, touch=False):
        if touch:
            self.Tap("ButtonPractice")
        else:
            self.Press(MouseButton.LEFT, "ButtonPractice")
        self.assertTrue(self.Element("Practice").is_displayed())
        self.assertFalse(self.Element("Results").is_displayed())
        self.assertEqual(self.Element("ButtonPractice").get_attribute("aria-pressed"), "true")

    def SetPuzzle(self, digits):
        self.TypeInto("PracticePuzzle", digits)

    def Answer(self, text, touch=False):
        """Types text into the answer line and checks it: by Enter, or by a tap on 答え合わせ."""
        self.TypeInto("PracticeAnswer", text)
        if touch:
            self.Tap("ButtonCheck")
        else:
            self.Keys(Keys.ENTER)

    def Goal(self):
        return self.Text("PracticeGoal")

    def Placeholder(self):
        return self.Element("PracticeAnswer").get_attribute("placeholder")

    def Today(self):
        """Today's date on the page's clock, as the puzzle of the day takes it."""
        return self.Driver.execute_script(
            "const d = new Date(), two = (n) => String(n).padStart(2, '0');"
            "return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;")

    def AssertExample(self, digits, options):
        """The answer line shows how an answer to digits is written that is none: 例：, then the
        digits in their order, an operator between each two."""
        placeholder = self.Placeholder()
        self.assertRegex(placeholder, "^例：" + "[＋－×÷]".join(digits) + "$")
        verdict = ZelkaSearchVerdict("--check", *options, digits, placeholder[len("例："):])
        self.assertTrue(verdict.startswith("不正解："), verdict)

    def SetMainView(self, min, max, in_order, touch=False):
        """The main view's range, the boxes left as a person leaves them, and 順番どおり."""
        self.TypeInto("SpinEditMin", min)
        self.TypeInto("SpinEditMax", max)
        self.Keys(Keys.TAB)
        if self.Element("CheckInOrder").get_property("checked") != in_order:
            if touch:
                self.Tap("CheckInOrder")
            else:
                self.Press(MouseButton.LEFT, "CheckInOrder")
        self.assertEqual(self.Element("CheckInOrder").get_property("checked"), in_order)

    def AssertFitsTheScreen(self, size):
        practice, answer, overflow, width = self.Driver.execute_script(
            "const box = (id) => document.getElementById(id).getBoundingClientRect();"
            "const root = document.documentElement;"
            "return [box('Practice'), box('PracticeAnswer'), root.scrollWidth - root.clientWidth, root.clientWidth];")
        self.assertEqual(overflow, 0)
        self.assertLessEqual(practice["right"], width)
        self.assertLessEqual(width, size[0])
        self.assertGreater(answer["width"], practice["width"] * 0.6)  # a line across the view
        for id in ("PracticePuzzle", "PracticeAnswer", "ButtonNewPuzzle", "ButtonCheck", "ButtonHint", "SolvedCount",
                   "ButtonTodaysPuzzle", "PuzzleLevel", "Card1", "ButtonDivide", "ButtonUndo", "ButtonStartOver",
                   "StreakText", "LongestStreakText"):
            self.assertTrue(self.Element(id).is_displayed(), id)
        # Every part of the view shown lies within it, its text whole.
        cut = self.Driver.execute_script("""
            const view = document.getElementById('Practice').getBoundingClientRect();
            return [...document.querySelectorAll('#Practice button, #Practice input, #Practice select, #Practice output,'
                                                 + ' #Practice label, #Practice li, #Practice time')]
              .filter((e) => e.getClientRects().length > 0)
              .filter((e) => { const box = e.getBoundingClientRect();
                               return box.left < view.left || box.right > view.right + 0.5
                                      || e.scrollWidth > e.clientWidth + 1 && e.clientWidth > 0; })
              .map((e) => e.id || e.textContent);""")
        self.assertEqual(cut, [])

    # The board of cards.

    def CardTexts(self):
        """The cards left, in their places, as their buttons read."""
        return self.Driver.execute_script(
            "return [...document.querySelectorAll('#Cards button')].filter((b) => !b.hidden).map((b) => b.textContent)")

    def Steps(self):
        return self.Driver.execute_script("return [...document.querySelectorAll('#Steps li')].map((e) => e.textContent)")

    def Chosen(self):
        """The names of the cards and operators shown as chosen."""
        return self.Driver.execute_script(
            "return [...document.querySelectorAll('#Board [aria-pressed=\"true\"]')].map((b) => b.textContent)")

    def OperatorId(self, op):
        """The id of the operator's button, found by its name, the symbol."""
        button = self.Driver.find_element(By.XPATH, f"//div[@id='Operators']/button[normalize-space()='{SYMBOLS[op]}']")
        self.assertEqual(button.accessible_name, SYMBOLS[op])
        return button.get_attribute("id")

    def Use(self, id, touch):
        if touch:
            self.Tap(id)
        else:
            self.Press(MouseButton.LEFT, id)

    def Join(self, first, op, second, touch):
        """Taps (or clicks) the card in place first, the operator, then the card in place second."""
        self.Use(f"Card{first + 1}", touch)
        self.Use(self.OperatorId(op), touch)
        self.Use(f"Card{second + 1}", touch)

    def SolveByTyping(self, options=()):
        """Types the first of zelka-search's lines for the puzzle shown as the answer."""
        self.Answer(ZelkaSearch(*options, self.Puzzle())[0].split("=")[0])
        self.assertTrue(self.Verdict().startswith("正解："), self.Verdict())

    def SetClock(self, when):
        """The page's clock, from its next load, stopped at when (local time, as 2027-01-04T09:00:00)."""
        if getattr(self, "ClockScript", None) is None:
            self.addCleanup(self.StopClock)
        else:
            self.Driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": self.ClockScript})
        self.ClockScript = self.Driver.execute_cdp_cmd(
            "Page.addScriptToEvaluateOnNewDocument", {"source": CLOCK_SCRIPT % json.dumps(when)})["identifier"]

    def StopClock(self):
        self.Driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": self.ClockScript})
        self.ClockScript = None

    def CaptureSharing(self, by_share):
        """What the page shares is kept in window.Shared: by navigator.share, or where the browser has
        none, by the clipboard."""
        self.Driver.execute_script("""
            window.Shared = [];
            const keep = async (text) => { window.Shared.push(text); };
            Object.defineProperty(navigator, 'share', { configurable: true,
                                  value: arguments[0] ? (data) => keep(data.text) : undefined });
            Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText: arguments[0]
                                  ? async () => { throw new Error('shared, not copied'); } : keep } });""", by_share)

    # The tests.

    def test_practice_opens_with_the_core_captions_and_the_puzzle_of_the_day(self):
        self.assertFalse(self.Element("Practice").is_displayed())
        self.assertEqual(self.Text("ButtonPractice"), "練習")
        self.assertEqual(self.Element("ButtonPractice").get_attribute("aria-pressed"), "false")
        self.OpenPractice()
        captions = {id: self.Text(id) for id in ("PracticeTitle", "ButtonBack", "LabelPuzzle", "LabelGoal", "LabelAnswer",
                                                 "ButtonNewPuzzle", "ButtonCheck", "ButtonHint", "SolvedCountCaption",
                                                 "ButtonTodaysPuzzle", "LabelLevel", "DailyCaption", "ButtonUndo",
                                                 "ButtonStartOver", "ButtonPlus", "ButtonMinus", "ButtonTimes",
                                                 "ButtonDivide", "StreakText", "LongestStreakText")}
        self.assertEqual(captions, {"PracticeTitle": "練習", "ButtonBack": "もどる", "LabelPuzzle": "問題",
                                    "LabelGoal": "つくる数", "LabelAnswer": "答え", "ButtonNewPuzzle": "新しい問題",
                                    "ButtonCheck": "答え合わせ", "ButtonHint": "ヒント", "SolvedCountCaption": "解いた問題",
                                    "ButtonTodaysPuzzle": "今日の問題", "LabelLevel": "レベル", "DailyCaption": "今日の問題",
                                    "ButtonUndo": "戻す", "ButtonStartOver": "やり直し", "ButtonPlus": "＋",
                                    "ButtonMinus": "－", "ButtonTimes": "×", "ButtonDivide": "÷",
                                    "StreakText": "連続 0 日", "LongestStreakText": "最長 0 日"})
        self.assertEqual(self.Element("PuzzleLevel").accessible_name, "レベル")
        self.assertEqual(self.Driver.execute_script(
            "return [...document.getElementById('PuzzleLevel').options].map((o) => o.text)"),
            ["どのレベルでも", "1", "2", "3", "4", "5"])
        self.assertEqual(self.FocusedId(), "PracticeAnswer")
        today = ZelkaSearch("--puzzle", "--date", self.Today())
        self.assertEqual([self.Puzzle()], today)
        # The puzzle of the day with its date, and its four cards; the time is shown only once it is solved.
        self.assertEqual(self.Text("DailyDate"), self.Today())
        self.assertTrue(self.Element("DailyPuzzle").is_displayed())
        self.assertFalse(self.Element("SolveTime").is_displayed())
        self.assertFalse(self.Element("ButtonShare").is_displayed())
        self.assertEqual(self.CardTexts(), list(today[0]))
        self.assertEqual(self.Goal(), "10")
        self.AssertExample(self.Puzzle(), [])
        self.assertEqual(self.Verdict(), "")
        self.assertEqual(self.Hints(), [])
        # Another puzzle has no date; 今日の問題 brings the day's back.
        self.Press(MouseButton.LEFT, "ButtonNewPuzzle")
        self.assertFalse(self.Element("DailyPuzzle").is_displayed())
        self.Press(MouseButton.LEFT, "ButtonTodaysPuzzle")
        self.assertEqual([self.Puzzle()], today)
        self.assertTrue(self.Element("DailyPuzzle").is_displayed())
        self.SetPuzzle("1357")
        self.assertFalse(self.Element("DailyPuzzle").is_displayed())
        self.assertEqual(self.CardTexts(), ["1", "3", "5", "7"])

    def test_answers_get_the_command_verdict_at_both_sizes(self):
        cases = [  # digits, the answer typed, the verdict
            ("1357", "(5+1+7)-3", "正解：|((1＋5)＋7)－3|"),
            ("1357", "（１＋５＋７）－３", "正解：|((1＋5)＋7)－3|"),  # full-width, as an input method types it
            ("1357", " |3 - (1+5+7)| ", "正解：|((1＋5)＋7)－3|"),
            ("1357", "(1－7)×5÷3", "正解：|((1－7)×5)÷3|"),
            ("1119", "((1+1)+9)-1", "正解：|((1＋1)＋9)－1|"),
            ("1357", "13+5+7", None),  # two digits side by side
            ("1357", "1+3+5+8", None),  # a digit not in the puzzle
            ("1357", "1+3+5/7", None),  # a fraction
            ("1357", "1+3+5+7", None),  # out of range
            ("1357", "7/(5-5)+1", None),  # a digit twice
            ("1357", "(1+3", None),
            ("0000", "0+0+0+0", None),
        ]
        for size, touch in ((WIDE_DESKTOP, False), (PHONE, True)):
            with self.subTest(size=size):
                self.setUp()
                self.UseSize(size)
                self.OpenPractice(touch)
                for digits, answer, verdict in cases:
                    with self.subTest(digits=digits, answer=answer):
                        self.SetPuzzle(digits)
                        self.Answer(answer, touch)
                        expected = ZelkaSearchVerdict("--check", digits, answer)
                        if verdict is not None:
                            self.assertEqual(expected, verdict)
                        else:
                            self.assertTrue(expected.startswith("不正解："), expected)
                        self.assertEqual(self.Verdict(), expected)
                        solved = self.Element("PracticeVerdict").get_attribute("data-solved")
                        self.assertEqual(solved, "true" if verdict else "false")
                self.AssertFitsTheScreen(size)

    def test_digits_that_are_not_four_are_reported_and_the_view_goes_on(self):
        self.OpenPractice()
        for digits in ("135", "13579", "1a57", ""):
            with self.subTest(digits=digits):
                self.SetPuzzle(digits)
                self.Answer("1+3+5+7")
                self.assertEqual(self.Verdict(), "数字エラー：0～9 の数字を4つ続けて入れてください。")
                self.Press(MouseButton.LEFT, "ButtonHint")
                self.assertEqual(self.Verdict(), "数字エラー：0～9 の数字を4つ続けて入れてください。")
                self.assertEqual(self.Hints(), [])
        self.SetPuzzle("１３５７")  # full-width digits are digits
        self.Answer("7+5+1-3")
        self.assertEqual(self.Verdict(), "正解：|((1＋5)＋7)－3|")

    def test_hints_come_one_more_per_press(self):
        cases = ["3478", "1158", "0000", "1357"]
        for size, touch in ((WIDE_DESKTOP, False), (PHONE, True)):
            with self.subTest(size=size):
                self.setUp()
                self.UseSize(size)
                self.OpenPractice(touch)
                for digits in cases:
                    with self.subTest(digits=digits):
                        self.SetPuzzle(digits)
                        expected = ZelkaSearch("--hint", digits)
                        self.assertIn(len(expected), (2, 5))
                        for step in range(1, len(expected) + 2):  # one press more than there are steps
                            if touch:
                                self.Tap("ButtonHint")
                            else:
                                self.Press(MouseButton.LEFT, "ButtonHint")
                            self.assertEqual(self.Hints(), expected[:step])
                            last = "true" if step >= len(expected) else None
                            self.assertEqual(self.Element("ButtonHint").get_attribute("aria-disabled"), last)
                self.AssertFitsTheScreen(size)
        # By keyboard: new digits start afresh; the hint button, reached by Tab from 答え合わせ,
        # is pressed by Enter and by Space.
        self.SetPuzzle("3478")
        self.assertEqual(self.Hints(), [])
        self.Press(MouseButton.LEFT, "ButtonCheck")
        self.Keys(Keys.TAB)
        self.assertEqual(self.FocusedId(), "ButtonHint")
        self.Keys(Keys.ENTER)
        self.Keys(Keys.SPACE)
        self.assertEqual(self.Hints(), ZelkaSearch("--hint", "3478")[:2])

    def test_new_puzzle_is_solvable_and_starts_afresh(self):
        self.OpenPractice()
        self.SetPuzzle("1357")
        self.Answer("1+3+5/7")
        self.Press(MouseButton.LEFT, "ButtonHint")
        seen = set()
        for _ in range(4):
            self.Press(MouseButton.LEFT, "ButtonNewPuzzle")
            puzzle = self.Puzzle()
            self.assertRegex(puzzle, "^[0-9]{4}$")
            self.assertEqual(puzzle, "".join(sorted(puzzle)))  # ascending, as the puzzles are
            self.assertNotEqual(ZelkaSearch(puzzle), [])  # an answer at 10
            self.assertEqual(self.Verdict(), "")
            self.assertEqual(self.Hints(), [])
            self.assertEqual(self.Element("PracticeAnswer").get_property("value"), "")
            seen.add(puzzle)
        self.assertGreater(len(seen), 1)  # at random

    def test_practice_follows_the_range_and_the_rule_of_the_main_view(self):
        cases = [  # 順番どおり, the range typed, the digits, the answer, whether it is one, zelka-search's options
            (True, "10", "10", "1478", "8/4+1+7", False, ["--in-order"]),  # the digits out of their order
            (True, "10", "10", "1357", "1-3+5+7", True, ["--in-order"]),
            (True, "10", "10", "1357", "|1-3+5+7|", False, ["--in-order"]),  # bars, where the value itself counts
            (True, "-5", "0", "1357", "1-3-5+7", True, ["--in-order", "--min", "0", "--max", "0"]),
            (False, "0", "20", "1357", "1+3+5+7", True, ["--min", "0", "--max", "20"]),
            (False, "20", "30", "1357", "(1+5+7)-3", False, ["--min", "20", "--max", "30"]),
            (False, "0", "99999", "9999", "9*9*9*9", True, ["--min", "0", "--max", "6561"]),  # the bound brought in
        ]
        self.assertEqual(ZelkaSearchVerdict("--check", "--in-order", "1478", "8/4+1+7"),
                         "不正解：数字が 1, 4, 7, 8 の順に並んでいません")
        for size, touch in ((WIDE_DESKTOP, False), (PHONE, True)):
            with self.subTest(size=size):
                self.setUp()
                self.UseSize(size)
                for in_order, min, max, digits, answer, solution, options in cases:
                    with self.subTest(in_order=in_order, min=min, max=max, digits=digits, answer=answer):
                        # Set with the view shown on a desktop, before it opens on a phone.
                        if touch and self.Element("Practice").is_displayed():
                            self.Tap("ButtonBack")
                        self.SetMainView(min, max, in_order, touch)
                        if not self.Element("Practice").is_displayed():
                            self.OpenPractice(touch)
                        self.SetPuzzle(digits)
                        self.Answer(answer, touch)
                        verdict = ZelkaSearchVerdict("--check", *options, digits, answer)
                        self.assertTrue(verdict.startswith("正解：" if solution else "不正解："), verdict)
                        self.assertEqual(self.Verdict(), verdict)
                        expected = ZelkaSearch("--hint", *options, digits)
                        for _ in expected:
                            if touch:
                                self.Tap("ButtonHint")
                            else:
                                self.Press(MouseButton.LEFT, "ButtonHint")
                        self.assertEqual(self.Hints(), expected)

    def test_goal_and_example_say_what_to_make(self):
        cases = [  # 順番どおり, the range typed, zelka-search's options, the digits, the goal, the example, its verdict
            (False, "10", "10", [], "1357", "10", "例：1＋3＋5＋7", "不正解："),
            (False, "10", "20", ["--min", "10", "--max", "20"], "1357", "10～20", "例：1＋3＋5×7", "不正解："),
            (True, "10", "10", ["--in-order"], "1234", "10　順番どおり", "例：1＋2＋3×4", "不正解："),
            (True, "10", "20", ["--in-order", "--min", "10", "--max", "20"], "2468", "10～20　順番どおり",
             "例：2＋4＋6×8", "不正解："),
            (False, "-5", "99999", ["--min", "0", "--max", "6561"], "1357", "0～6561", "例：1＋3＋5÷7", "不正解："),
            (False, "0", "0", ["--min", "0", "--max", "0"], "0000", "0", "例：0＋0＋0＋0", "正解："),  # all answers: the first
            (False, "10", "10", [], "24", "10", "", None),  # no digits to make an example of
        ]
        self.OpenPractice()
        for in_order, min, max, options, digits, goal, example, verdict in cases:
            with self.subTest(in_order=in_order, min=min, max=max, digits=digits):
                self.SetMainView(min, max, in_order)
                self.assertEqual(self.Goal(), goal)
                self.SetPuzzle(digits)
                self.assertEqual(self.Placeholder(), example)
                if verdict is not None:
                    self.assertRegex(example, "^例：" + "[＋－×÷]".join(digits) + "$")
                    checked = ZelkaSearchVerdict("--check", *options, digits, example[len("例："):])
                    self.assertTrue(checked.startswith(verdict), checked)
        self.assertEqual(self.Element("PracticeAnswer").accessible_name, "答え")

    def test_each_puzzle_offered_has_an_answer_under_the_rule(self):
        today = self.Today()
        self.SetMainView("10", "10", True)
        self.OpenPractice()
        self.assertEqual([self.Puzzle()], ZelkaSearch("--puzzle", "--in-order", "--date", today))
        self.assertNotEqual(ZelkaSearch("--in-order", self.Puzzle()), [])
        # Changed while the view is shown: the day's puzzle under the new range and rule.
        self.SetMainView("20", "30", False)
        self.assertEqual([self.Puzzle()], ZelkaSearch("--puzzle", "--min", "20", "--max", "30", "--date", today))
        cases = [  # 順番どおり, the range, zelka-search's options
            (True, "10", "10", ["--in-order"]),
            (False, "20", "30", ["--min", "20", "--max", "30"]),
            (True, "0", "3", ["--in-order", "--min", "0", "--max", "3"]),
        ]
        seen = set()
        for in_order, min, max, options in cases:
            with self.subTest(in_order=in_order, min=min, max=max):
                self.SetMainView(min, max, in_order)
                for press in range(4):  # offered anew under the rule set, then at each press
                    if press > 0:
                        self.Press(MouseButton.LEFT, "ButtonNewPuzzle")
                    puzzle = self.Puzzle()
                    self.assertRegex(puzzle, "^[0-9]{4}$")
                    self.assertNotEqual(ZelkaSearch(*options, puzzle), [], puzzle)
                    self.assertEqual(self.Verdict(), "")
                    seen.add(puzzle)
        self.assertGreater(len(seen), 3)  # at random
        # Digits typed over the puzzle stay under a new rule, starting afresh under it.
        self.SetPuzzle("1357")
        self.Answer("1+3+5+7")
        self.Press(MouseButton.LEFT, "ButtonHint")
        self.assertEqual(len(self.Hints()), 1)
        self.SetMainView("0", "20", False)
        self.assertEqual((self.Puzzle(), self.Goal(), self.Verdict(), self.Hints()), ("1357", "0～20", "", []))
        self.assertEqual(self.Placeholder(), "例：1＋3＋5×7")
        self.Answer("1+3+5+7")
        self.assertEqual(self.Verdict(), ZelkaSearchVerdict("--check", "--min", "0", "--max", "20", "1357", "1+3+5+7"))
        # With no answer anywhere (an empty range), the core's error and the digits as they were.
        self.SetPuzzle("0000")
        self.SetMainView("30", "20", False)
        self.assertEqual((self.Puzzle(), self.Goal()), ("0000", "30～20"))
        self.Press(MouseButton.LEFT, "ButtonNewPuzzle")
        self.assertEqual(self.Puzzle(), "0000")
        self.assertEqual(self.Element("PracticeVerdict").get_attribute("data-solved"), "false")
        self.assertNotEqual(self.Verdict(), "")

    def test_solved_count_counts_each_puzzle_once_and_survives_a_reload(self):
        self.OpenPractice()
        start = self.SolvedCount()
        self.SetPuzzle("1357")
        self.Answer("1+3+5+7")
        self.assertEqual(self.SolvedCount(), start)  # a wrong answer counts nothing
        self.Answer("(5+1+7)-3")
        self.assertEqual(self.SolvedCount(), start + 1)
        self.Answer("(1-7)*5/3")  # the same puzzle again
        self.assertEqual(self.SolvedCount(), start + 1)
        self.SetPuzzle("3478")
        self.Answer("(7/4-3)*8")
        self.assertEqual(self.SolvedCount(), start + 2)
        self.Reload()  # the page loaded again
        self.OpenPractice()
        self.assertEqual(self.SolvedCount(), start + 2)
        self.assertEqual(self.Driver.execute_script("return localStorage.getItem('ZelkaPracticeSolved')"),
                         str(start + 2))

    def test_back_to_the_lines_by_button_key_and_touch(self):
        ways = [(DESKTOP, "click"), (PHONE, "tap"), (DESKTOP, "Enter"), (PHONE, "Space"), (DESKTOP, "Escape"),
                (PHONE, "Escape")]
        for size, way in ways:
            with self.subTest(size=size, way=way):
                self.UseSize(size)
                self.Press(MouseButton.LEFT)
                self.OpenPractice(touch=size == PHONE)
                if way == "click":
                    self.Press(MouseButton.LEFT, "ButtonBack")
                elif way == "tap":
                    self.Tap("ButtonBack")
                elif way == "Escape":
                    # Opened by a tap, the view waits at the cards, with no on-screen keyboard over them.
                    self.assertEqual(self.FocusedId(), "Card1" if size == PHONE else "PracticeAnswer")
                    self.Keys(Keys.ESCAPE)
                else:  # the button before the puzzle in the tab order
                    self.Press(MouseButton.LEFT, "PracticePuzzle")
                    self.Keys(Keys.SHIFT, Keys.TAB)
                    self.assertEqual(self.FocusedId(), "ButtonBack")
                    self.Keys(Keys.ENTER if way == "Enter" else Keys.SPACE)
                self.assertFalse(self.Element("Practice").is_displayed())
                self.assertTrue(self.Element("MemoKaitou").is_displayed())
                self.assertEqual(self.Lines(), ZelkaSearch("1357"))  # the lines as they were
                self.assertEqual(self.Element("ButtonPractice").get_attribute("aria-pressed"), "false")
                self.assertEqual(self.FocusedId(), "ButtonPractice")

    def test_calculate_brings_the_lines_back(self):
        self.OpenPractice()
        self.Press(MouseButton.LEFT)
        self.assertFalse(self.Element("Practice").is_displayed())
        self.assertTrue(self.Element("MemoKaitou").is_displayed())
        self.assertEqual(self.Lines(), ZelkaSearch("1357"))
        self.assertEqual(self.Element("ButtonPractice").get_attribute("aria-pressed"), "false")
        # The button again, by keyboard: Tab from the ticket rule's switch, then Space.
        self.Press(MouseButton.LEFT, "CheckInOrder")
        self.Keys(Keys.TAB)
        self.assertEqual(self.FocusedId(), "ButtonPractice")
        self.Keys(Keys.SPACE)
        self.assertTrue(self.Element("Practice").is_displayed())
        self.Press(MouseButton.LEFT, "ButtonPractice")
        self.assertFalse(self.Element("Practice").is_displayed())
        self.assertTrue(self.Element("MemoKaitou").is_displayed())

    def test_accessibility_check_finds_nothing_in_the_practice_view(self):
        self.Driver.execute_script(pathlib.Path(os.environ["ZELKA_AXE"]).read_text(encoding="utf-8"))
        check = ("const done = arguments[arguments.length - 1];"
                 "axe.run(document).then((r) => done(r.violations.map((v) => v.id + ': ' + v.help)),"
                 " (e) => done(['axe failed: ' + e]));")
        self.OpenPractice()
        self.assertEqual(self.Driver.execute_async_script(check), [])
        for size, answer in ((WIDE_DESKTOP, "(5+1+7)-3"), (PHONE, "13+5+7")):
            with self.subTest(size=size):
                self.UseSize(size)
                self.SetPuzzle("1357")
                self.Answer(answer)
                self.Press(MouseButton.LEFT, "ButtonHint")
                self.Press(MouseButton.LEFT, "ButtonHint")
                self.assertEqual(len(self.Hints()), 2)
                self.assertEqual(self.Driver.execute_async_script(check), [])

    def test_puzzles_solve_by_taps_alone_at_both_sizes(self):
        for size, touch in ((WIDE_DESKTOP, False), (PHONE, True)):
            with self.subTest(size=size):
                self.setUp()
                self.UseSize(size)
                self.OpenPractice(touch)
                for digits, joins, expression in TAP_CASES:
                    with self.subTest(digits=digits):
                        self.SetPuzzle(digits)
                        solved = self.SolvedCount()
                        self.assertEqual(self.CardTexts(), list(digits))
                        for step, (first, op, second, cards) in enumerate(joins):
                            before = self.CardTexts()
                            self.Use(f"Card{first + 1}", touch)
                            self.assertEqual(self.Chosen(), [before[first]])
                            self.Use(self.OperatorId(op), touch)
                            self.assertEqual(self.Chosen(), [before[first], SYMBOLS[op]])
                            self.Use(f"Card{second + 1}", touch)
                            self.assertEqual(self.CardTexts(), cards)
                            self.assertEqual(self.Chosen(), [])
                            # The step as the core writes it: the two cards in the order chosen, and the card they make.
                            self.assertEqual(len(self.Steps()), step + 1)
                            self.assertEqual(self.Steps()[-1],
                                             f"{before[first]}{SYMBOLS[op]}{before[second]}＝{cards[first - (second < first)]}")
                        verdict = ZelkaSearchVerdict("--check", digits, expression)
                        self.assertTrue(verdict.startswith("正解："), verdict)
                        self.assertEqual(self.Verdict(), verdict)
                        self.assertEqual(self.Element("PracticeVerdict").get_attribute("data-solved"), "true")
                        self.assertEqual(self.SolvedCount(), solved + 1)  # as a typed answer counts
                self.AssertFitsTheScreen(size)

    def test_refused_joins_leave_the_board_and_joins_are_taken_back(self):
        self.UseSize(PHONE)
        self.OpenPractice(touch=True)
        self.SetPuzzle("1124")
        # A card chosen, and let go when tapped again.
        self.Tap("Card3")
        self.assertEqual(self.Chosen(), ["2"])
        self.Tap("Card3")
        self.assertEqual(self.Chosen(), [])
        self.assertEqual(self.Element("ButtonUndo").get_attribute("aria-disabled"), "true")
        # A join leaves the verdict on an answer typed.
        self.Answer("1+1+2+4", touch=True)
        typed = ZelkaSearchVerdict("--check", "1124", "1+1+2+4")
        self.assertEqual(self.Verdict(), typed)
        self.Join(0, "-", 1, touch=True)
        self.assertEqual((self.CardTexts(), self.Steps(), self.Verdict()), (["0", "2", "4"], ["1－1＝0"], typed))
        self.Join(1, "/", 0, touch=True)  # 2 ÷ 0
        self.assertEqual(self.Verdict(), "0 で割っています")
        self.assertEqual((self.CardTexts(), self.Steps(), self.Chosen()), (["0", "2", "4"], ["1－1＝0"], []))
        self.Tap("ButtonUndo")
        self.assertEqual((self.CardTexts(), self.Steps(), self.Verdict()), (["1", "1", "2", "4"], [], ""))
        self.Tap("ButtonUndo")  # nothing to take back
        self.assertEqual(self.CardTexts(), ["1", "1", "2", "4"])
        self.Join(2, "*", 3, touch=True)
        self.Join(0, "+", 1, touch=True)
        self.assertEqual(self.CardTexts(), ["2", "8"])
        self.Tap("ButtonUndo")
        self.assertEqual((self.CardTexts(), self.Steps()), (["1", "1", "8"], ["2×4＝8"]))
        self.Tap("ButtonStartOver")
        self.assertEqual((self.CardTexts(), self.Steps()), (["1", "1", "2", "4"], []))
        self.assertEqual(self.Element("ButtonStartOver").get_attribute("aria-disabled"), "true")
        # Under the ticket rule only a card and its right neighbour join; the core says so.
        self.Tap("ButtonBack")
        self.SetMainView("10", "10", True, touch=True)
        self.OpenPractice(touch=True)
        self.SetPuzzle("1357")
        for first, second in ((0, 2), (1, 0), (0, 3)):
            with self.subTest(first=first, second=second):
                self.Join(first, "+", second, touch=True)
                self.assertEqual(self.Verdict(), "順番どおりでは、となり合う2枚のカードを左から順に選びます")
                self.assertEqual((self.CardTexts(), self.Steps(), self.Chosen()), (["1", "3", "5", "7"], [], []))
        for op in "-++":
            self.Join(0, op, 1, touch=True)
        self.assertEqual(self.CardTexts(), ["10"])
        verdict = ZelkaSearchVerdict("--check", "--in-order", "1357", "((1-3)+5)+7")
        self.assertTrue(verdict.startswith("正解："), verdict)
        self.assertEqual(self.Verdict(), verdict)

    def test_cards_are_played_by_keyboard(self):
        self.OpenPractice()
        self.SetPuzzle("1357")
        # Tab goes from the puzzle's buttons to the cards, one after another, then the operators.
        for _ in range(4):
            self.Keys(Keys.TAB)
            if self.FocusedId() == "Card1":
                break
        self.assertEqual(self.FocusedId(), "Card1")
        for id in ("Card2", "Card3", "Card4", "ButtonPlus"):
            self.Keys(Keys.TAB)
            self.assertEqual(self.FocusedId(), id)
        for _ in range(4):
            self.Keys(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.FocusedId(), "Card1")
        # The keys + - * / choose the operator; Enter and Space press the cards.
        self.Keys(Keys.ENTER)
        for key in ("*", "/", "-", "+"):
            self.Keys(key)
            self.assertEqual(self.Chosen(), ["1", SYMBOLS[key]])
        self.Keys(Keys.TAB, Keys.TAB)
        self.Keys(Keys.SPACE)
        self.assertEqual(self.CardTexts(), ["6", "3", "7"])
        self.assertEqual(self.FocusedId(), "Card1")  # on the card the join made
        # Backspace undoes; Escape starts over.
        self.Keys(Keys.BACKSPACE)
        self.assertEqual((self.CardTexts(), self.Steps()), (["1", "3", "5", "7"], []))
        for _ in range(2):
            self.Keys(Keys.ENTER, "+", Keys.TAB, Keys.TAB, Keys.ENTER)
        self.assertEqual(self.CardTexts(), ["13", "3"])
        self.Keys(Keys.ESCAPE)
        self.assertEqual((self.CardTexts(), self.Steps()), (["1", "3", "5", "7"], []))
        self.assertTrue(self.Element("Practice").is_displayed())
        # Played to the end by keys alone.
        for _ in range(2):
            self.Keys(Keys.ENTER, "+", Keys.TAB, Keys.TAB, Keys.ENTER)
        self.Keys(Keys.ENTER, "-", Keys.TAB, Keys.ENTER)
        self.assertEqual(self.Verdict(), ZelkaSearchVerdict("--check", "1357", "((1+5)+7)-3"))
        self.Keys(Keys.BACKSPACE)
        self.assertEqual(self.CardTexts(), ["13", "3"])
        # In a box that takes text the keys are typed, and Escape goes back, the board kept.
        self.TypeInto("PracticeAnswer", "1+3*5")
        self.assertEqual(self.Element("PracticeAnswer").get_property("value"), "1+3*5")
        self.assertEqual((self.CardTexts(), self.Chosen()), (["13", "3"], []))
        self.Keys(Keys.BACKSPACE, Keys.ESCAPE)
        self.assertEqual(self.Element("PracticeAnswer").get_property("value"), "1+3*")
        self.assertFalse(self.Element("Practice").is_displayed())
        self.Press(MouseButton.LEFT, "ButtonPractice")
        self.assertEqual(self.CardTexts(), ["13", "3"])
        # With nothing to start over, Escape goes back to the lines.
        self.Keys(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.FocusedId(), "ButtonStartOver")
        self.Keys(Keys.ENTER)
        self.assertEqual(self.CardTexts(), ["1", "3", "5", "7"])
        self.Keys(Keys.ESCAPE)
        self.assertFalse(self.Element("Practice").is_displayed())
        self.assertEqual(self.FocusedId(), "ButtonPractice")

    def test_new_puzzles_come_at_the_level_chosen(self):
        def Levels(*options):
            return {row.split("\t")[0]: row.split("\t")[4] for row in ZelkaSearch("--sets", *options)[1:]}
        cases = [  # 順番どおり, the level chosen, zelka-search's options
            (False, "5", []),
            (False, "1", []),
            (True, "4", ["--in-order"]),
        ]
        self.OpenPractice()
        for in_order, level, options in cases:
            with self.subTest(in_order=in_order, level=level):
                self.SetMainView("10", "10", in_order)
                levels = Levels(*options)
                Select(self.Element("PuzzleLevel")).select_by_visible_text(level)
                for _ in range(3):
                    self.Press(MouseButton.LEFT, "ButtonNewPuzzle")
                    self.assertEqual(levels[self.Puzzle()], level, self.Puzzle())
        # The level chosen is kept for the next visit.
        self.Reload()
        self.assertEqual(self.Element("PuzzleLevel").get_property("value"), "4")

    def test_puzzle_of_the_day_keeps_the_streak_over_the_days(self):
        def AssertStreak(current, longest):
            self.assertEqual((self.Text("StreakText"), self.Text("LongestStreakText")),
                             (f"連続 {current} 日", f"最長 {longest} 日"))

        def OpenDay(when):
            self.SetClock(when)
            self.Reload()
            self.OpenPractice()
            day = when[:len("2027-01-04")]
            self.assertEqual([self.Puzzle()], ZelkaSearch("--puzzle", "--date", day))
            self.assertEqual(self.Text("DailyDate"), day)

        def Shared(by_share):
            self.CaptureSharing(by_share)
            self.Press(MouseButton.LEFT, "ButtonShare")
            WebDriverWait(self.Driver, 5).until(lambda driver: driver.execute_script("return window.Shared.length"))
            return self.Driver.execute_script("return window.Shared")

        # The first day: a hint taken, the page left, then solved a minute and five seconds
        # after the day's puzzle was first shown.
        OpenDay("2027-01-04T09:00:00")
        AssertStreak(0, 0)
        self.Press(MouseButton.LEFT, "ButtonHint")
        OpenDay("2027-01-04T09:01:05")
        self.assertFalse(self.Element("SolveTime").is_displayed())
        self.SolveByTyping()
        self.assertEqual(self.Text("SolveTime"), "かかった時間1分05秒")
        AssertStreak(1, 1)
        self.assertEqual(Shared(by_share=True), ["テンパズル 2027-01-04 ✓ ヒント 1 連続 1 日"])
        self.assertEqual(self.Text("ShareNotice"), "")
        # The next day the streak goes on, solved by taps; where the browser cannot share, the
        # text is copied.
        OpenDay("2027-01-05T23:59:00")
        AssertStreak(1, 1)
        self.assertFalse(self.Element("ButtonShare").is_displayed())
        for first, op, second in JoinsOf(self.Puzzle(), ZelkaSearch(self.Puzzle())[0].split("=")[0]):
            self.Join(first, op, second, touch=False)
        self.assertTrue(self.Verdict().startswith("正解："), self.Verdict())
        self.assertEqual(self.Text("SolveTimeText"), "0秒")
        AssertStreak(2, 2)
        self.assertEqual(Shared(by_share=False), ["テンパズル 2027-01-05 ✓ ヒント 0 連続 2 日"])
        self.assertEqual(self.Text("ShareNotice"), "共有しました")
        # A day missed breaks it; the longest is kept; the day counts once, however often solved.
        OpenDay("2027-01-07T00:00:00")
        AssertStreak(0, 2)
        self.SolveByTyping()
        AssertStreak(1, 2)
        self.Press(MouseButton.LEFT, "ButtonTodaysPuzzle")
        self.SolveByTyping()
        AssertStreak(1, 2)
        record = json.loads(self.Driver.execute_script("return localStorage.getItem('ZelkaPuzzle.Streak')"))
        day = (datetime.date(2027, 1, 7) - datetime.date(1970, 1, 1)).days
        self.assertEqual(record, {"LastSolvedDay": day, "Current": 1, "Longest": 2, "DaysSolved": 3})
        self.assertEqual(Shared(by_share=True), ["テンパズル 2027-01-07 ✓ ヒント 0 連続 1 日"])

    def test_accessibility_check_with_cards_in_both_themes(self):
        parts = ["ButtonTodaysPuzzle", "LabelLevel", "PuzzleLevel", "DailyCaption", "DailyDate", "Card1", "Card2",
                 "ButtonPlus", "ButtonTimes", "ButtonUndo", "ButtonStartOver", "Steps", "StreakText",
                 "LongestStreakText"]
        for scheme in ("light", "dark"):
            for size, touch in ((PHONE, True), (WIDE_DESKTOP, False)):
                with self.subTest(scheme=scheme, size=size):
                    self.setUp()
                    self.Driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                                {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
                    self.Driver.execute_script(pathlib.Path(os.environ["ZELKA_AXE"]).read_text(encoding="utf-8"))
                    self.UseSize(size)
                    self.OpenPractice(touch)
                    # Mid-game on the day's puzzle: a join made, a card and an operator chosen.
                    self.Join(0, "+", 1, touch)
                    self.Use("Card1", touch)
                    self.Use("ButtonTimes", touch)
                    self.assertEqual(len(self.Chosen()), 2)
                    self.assertEqual(self.AxeViolations(), [])
                    self.AssertContrast("#Practice", parts)
                    # Solved: the time it took and 共有.
                    self.SolveByTyping()
                    self.assertEqual(self.AxeViolations(), [])
                    self.AssertContrast("#Practice", ["SolveTimeCaption", "SolveTimeText", "ButtonShare"])

    def test_board_fits_the_narrowest_and_widest_phones(self):
        for size in NARROW_PHONES:
            with self.subTest(size=size):
                self.setUp()
                self.UseSize(size)
                self.OpenPractice(touch=True)
                self.SolveByTyping()
                self.assertTrue(self.Element("ButtonShare").is_displayed())
                self.Join(0, "-", 1, touch=True)
                self.Tap("Card1")
                self.AssertFitsTheScreen(size)
                self.SetPuzzle("1158")
                self.Join(1, "/", 2, touch=True)
                self.Join(0, "-", 1, touch=True)
                self.assertEqual(self.CardTexts(), ["4/5", "8"])
                self.AssertFitsTheScreen(size)


# Sheets the 問題用紙 view is held to zelka-search on: the sheet number, the count, the level
# (0 for the mix), the range and the ticket rule.
WORKSHEET_CASES = [
    (1234, 20, 0, 10, 10, False),
    (7, 6, 3, 10, 10, False),
    (9999, 12, 0, 1, 12, True),
    (42, 1, 5, 10, 10, True),
]

# The panel's captions, which no printed sheet shows.
PANEL_CAPTIONS = ["表示する範囲", "使用する４つの数字", "計算", "順番どおり", "印刷", "新しい番号", "やさしい順にまぜる"]


def WorksheetOfTheCommand(seed, count, level, min, max, in_order):
    arguments = ["--worksheet", "--seed", str(seed), "--count", str(count), "--min", str(min), "--max", str(max)]
    arguments += ["--level", str(level)] if level else ["--mix"]
    arguments += ["--in-order"] if in_order else []
    return [json.loads(line) for line in ZelkaSearch(*arguments, "--json")]


def KeyLineOf(puzzle):
    """A puzzle's line in the key as the page shows it, numbered."""
    line = f"{puzzle['number']}. {puzzle['digits']}　レベル {puzzle['level']}　答え {puzzle['distinct']} 通り"
    return line + ("　どの答えも途中で分数を通ります" if puzzle["fraction"] else "")


class ZelkaWorksheetTest(unittest.TestCase):
    """The 問題用紙 view: its preview and its print held to zelka-search's sheets."""

    setUpClass = ZelkaPageTest.__dict__["setUpClass"]
    tearDownClass = ZelkaPageTest.__dict__["tearDownClass"]
    setUp = ZelkaPageTest.setUp
    tearDown = ZelkaPageTest.tearDown
    ForgetBoxes = ZelkaPageTest.ForgetBoxes
    Open = ZelkaPageTest.Open
    WaitUntilReady = ZelkaPageTest.WaitUntilReady
    Element = ZelkaPageTest.Element
    FocusedId = ZelkaPageTest.FocusedId
    Press = ZelkaPageTest.Press
    TypeInto = ZelkaPageTest.TypeInto
    UseSize = ZelkaPageTest.UseSize
    AxeViolations = ZelkaPageTest.AxeViolations
    ContrastCheck = ZelkaPageTest.ContrastCheck
    AssertContrast = ZelkaPageTest.AssertContrast

    def OpenWorksheet(self):
        self.Press(MouseButton.LEFT, "ButtonWorksheet")
        self.assertTrue(self.Element("Worksheet").is_displayed())
        self.assertFalse(self.Element("Results").is_displayed())
        self.assertEqual(self.Element("ButtonWorksheet").get_attribute("aria-pressed"), "true")

    def SetSheet(self, seed, count, level, min, max, in_order):
        Select(self.Element("WorksheetLevel")).select_by_value(str(level))
        if self.Element("WorksheetInOrder").get_property("checked") != in_order:
            self.Press(MouseButton.LEFT, "WorksheetInOrder")
        for id, value in (("WorksheetSeed", seed), ("WorksheetMin", min), ("WorksheetMax", max),
                          ("WorksheetCount", count)):
            self.TypeInto(id, str(value))

    def Preview(self):
        """The puzzles' digits, the key's lines and each puzzle's answers, as shown."""
        return self.Driver.execute_script(
            "const texts = (selector) => [...document.querySelectorAll(selector)].map((e) => e.textContent);"
            "return { digits: texts('#SheetPuzzles .digits'), keys: texts('#SheetKeyList .keyline'),"
            "  answers: [...document.querySelectorAll('#SheetKeyList li')].map((li) =>"
            "    [...li.querySelectorAll('.answers span')].map((e) => e.textContent)),"
            "  number: document.getElementById('SheetNumberText').textContent };")

    def ErrorShown(self):
        error = self.Element("WorksheetError")
        return error.text if error.is_displayed() else None

    def test_view_opens_with_the_main_views_range_and_a_new_number_and_goes_back(self):
        ZelkaPageTest.SetDigitsAndRange(self, "1357", "5", "12")
        self.Press(MouseButton.LEFT, "CheckInOrder")
        self.OpenWorksheet()
        values = [self.Element(id).get_property("value") for id in ("WorksheetCount", "WorksheetMin", "WorksheetMax")]
        self.assertEqual(values, ["20", "5", "12"])
        self.assertTrue(self.Element("WorksheetInOrder").get_property("checked"))
        self.assertEqual(Select(self.Element("WorksheetLevel")).first_selected_option.text, "やさしい順にまぜる")
        seed = int(self.Element("WorksheetSeed").get_property("value"))
        self.assertTrue(1 <= seed <= 9999)
        self.assertEqual(self.Preview()["number"], f"シート番号 {seed}")
        self.assertEqual(len(self.Preview()["digits"]), 20)
        # 新しい番号 draws another (the same one twice in a row is rare enough, but allowed once).
        numbers = set()
        for _ in range(3):
            self.Press(MouseButton.LEFT, "ButtonNewSeed")
            numbers.add(self.Element("WorksheetSeed").get_property("value"))
        self.assertGreater(len(numbers), 1)
        self.Keys(Keys.ESCAPE)
        self.assertFalse(self.Element("Worksheet").is_displayed())
        self.assertTrue(self.Element("Results").is_displayed())
        self.assertEqual(self.FocusedId(), "ButtonWorksheet")

    def Keys(self, *keys):
        self.Driver.switch_to.active_element.send_keys(*keys)

    def test_preview_holds_the_commands_sheet(self):
        self.OpenWorksheet()
        for case in WORKSHEET_CASES:
            with self.subTest(case=case):
                self.SetSheet(*case)
                self.assertIsNone(self.ErrorShown())
                expected = WorksheetOfTheCommand(*case)
                preview = self.Preview()
                self.assertEqual(preview["number"], f"シート番号 {case[0]}")
                self.assertEqual(preview["digits"], [puzzle["digits"] for puzzle in expected])
                self.assertEqual(preview["keys"], [KeyLineOf(puzzle) for puzzle in expected])
                self.assertEqual(preview["answers"], [puzzle["answers"] for puzzle in expected])

    def PrintedPages(self):
        """The page printed on A4 by the browser, as pdftotext reads it keeping its rows: one text
        per page."""
        from selenium.webdriver.common.print_page_options import PrintOptions
        import base64
        options = PrintOptions()
        options.page_width, options.page_height = 21.0, 29.7
        pdf = base64.b64decode(self.Driver.print_page(options))
        text = subprocess.run(["pdftotext", "-layout", "-", "-"], input=pdf, capture_output=True, check=True).stdout
        return text.decode("utf-8").split("\f")

    def test_print_puts_the_puzzles_on_the_first_page_and_the_key_on_its_own(self):
        case = WORKSHEET_CASES[0]
        self.OpenWorksheet()
        self.SetSheet(*case)
        expected = WorksheetOfTheCommand(*case)
        pages = self.PrintedPages()
        first = pages[0]
        squeezed = lambda text: re.sub(r"\s", "", text)
        self.assertIn("問題用紙", first)
        self.assertIn(f"シート番号 {case[0]}", first)
        for caption in ("名前", "日付"):
            self.assertIn(caption, first)
        # Every puzzle, numbered and in order (row by row), on the first page, and no key there.
        at = 0
        for puzzle in expected:
            at = squeezed(first).find(f"{puzzle['number']}.{puzzle['digits']}", at)
            self.assertGreaterEqual(at, 0, puzzle)
            self.assertNotIn(squeezed(KeyLineOf(puzzle)), squeezed(first))
        for caption in PANEL_CAPTIONS:
            self.assertNotIn(caption, first)
        # The key from a later page on: each line and answer, in order.
        key = squeezed("".join(pages[1:]))
        self.assertTrue(squeezed(pages[1]).startswith("答え"), pages[1][:80])
        at = 0
        for puzzle in expected:
            for text in [KeyLineOf(puzzle), *puzzle["answers"]]:
                found = key.find(squeezed(text), at)
                self.assertGreaterEqual(found, 0, text)
                at = found

    def test_bad_settings_show_the_cores_error_in_the_sheets_place(self):
        self.OpenWorksheet()
        cases = [  # the settings, the error
            ((12, 0, 0, 10, 10, False), "問題の数 0 は 1～60 の範囲外です。"),
            ((12, 61, 0, 10, 10, False), "問題の数 61 は 1～60 の範囲外です。"),
            ((12, 5, 5, 10, 10, False), "レベル 5 の問題は 4 問しかなく、5 問の用紙は作れません。"),
            ((12, 5, 5, 1, 3, False), "レベル 5 の問題は 0 問しかなく、5 問の用紙は作れません。"),
        ]
        for settings, error in cases:
            with self.subTest(settings=settings):
                self.SetSheet(*settings)
                self.assertIn(error, self.ErrorShown())
                self.assertFalse(self.Element("Sheet").is_displayed())
                # Good settings bring the sheet back.
                self.TypeInto("WorksheetCount", "4")
                self.TypeInto("WorksheetMin", "10")
                self.TypeInto("WorksheetMax", "10")
                self.assertIsNone(self.ErrorShown())
                self.assertEqual(len(self.Preview()["digits"]), 4)

    def test_view_is_accessible_and_fits_in_both_themes(self):
        self.Driver.execute_script(pathlib.Path(os.environ["ZELKA_AXE"]).read_text(encoding="utf-8"))
        parts = ["WorksheetViewTitle", "ButtonWorksheetBack", "LabelWorksheetCount", "WorksheetCount",
                 "WorksheetLevel", "WorksheetSeed", "ButtonNewSeed", "ButtonPrint", "SheetTitle", "SheetTask",
                 "SheetPuzzles", "SheetKeyList"]
        self.OpenWorksheet()
        for scheme in ("light", "dark"):
            self.Driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                        {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
            for size in [DESKTOP, *NARROW_PHONES]:
                with self.subTest(scheme=scheme, size=size):
                    self.UseSize(size)
                    self.TypeInto("WorksheetCount", "20")
                    self.assertEqual(self.AxeViolations(), [])
                    self.AssertContrast("#Worksheet", parts)
                    wide = self.Driver.execute_script("return document.documentElement.scrollWidth")
                    self.assertLessEqual(wide, size[0])
                    self.TypeInto("WorksheetCount", "0")
                    self.assertEqual(self.AxeViolations(), [])
                    self.AssertContrast("#Worksheet", ["WorksheetError"])


if __name__ == "__main__":
    outcome = unittest.main(verbosity=2, exit=False).result
    # A test counts once however many of its subtests failed.
    failed = len({getattr(test, "test_case", test).id() for test, _ in outcome.failures + outcome.errors})
    print(f"web page: {outcome.testsRun - failed} passed, {failed} failed")
    raise SystemExit(1 if failed or not outcome.wasSuccessful() else 0)
