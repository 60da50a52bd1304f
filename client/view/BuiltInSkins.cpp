/*
 * Keeps the built-in skins as XML text in one raw string and turns them into a skin library on
 * first demand. libraryText() completes the text by swapping a marker comment for four clip
 * elements generated from a colour table, and library() parses the result into a function-local
 * static that later calls share. create() goes through library(), so no set-up step is needed and
 * either function may be called first. The library is handed out as a pointer to const, so users
 * make instances from it but do not alter it.
 */
#include "view/BuiltInSkins.h"

#include <string>

#include "tool/BuiltInLibrary.h"

namespace {

// The alert panel here has the same parts as AlertSkin of res/skins/alertSwf.xml.
constexpr const char* kLibrary = R"SKIN(<?xml version="1.0" encoding="utf-8"?>
<skins name="builtIn" version="1">
  <sprite class="LoaderBarSkin">
    <roundRect width="320" height="64" corner="10" fill="#000000" fillAlpha="0.8" line="#c8a050" lineWidth="1"/>
    <text name="descText" x="10" y="6" width="300" height="22" size="14" color="#ffffff" align="center"
          selectable="false"/>
    <shape name="track" x="20" y="36"><rect width="220" height="10" fill="#303030"/></shape>
    <shape name="line" x="20" y="36"><rect width="220" height="10" fill="#f0b030"/></shape>
    <text name="msgText" x="246" y="30" width="64" height="22" size="14" color="#ffffff" align="left"
          selectable="false">0/100</text>
  </sprite>

  <sprite class="LoaderBarSkin2">
    <text name="msgText" x="0" y="0" width="600" height="26" size="16" color="#ffffff" align="center"
          selectable="false"/>
    <shape name="track" x="0" y="36"><rect width="600" height="12" fill="#303030"/></shape>
    <shape name="line" x="0" y="36"><rect width="600" height="12" fill="#f0b030"/></shape>
    <shape name="mintrack" x="0" y="58"><rect width="600" height="6" fill="#303030"/></shape>
    <shape name="minline" x="0" y="58"><rect width="600" height="6" fill="#50a0f0"/></shape>
  </sprite>

  <sprite class="AlertCheckBoxSkin">
    <sprite name="unSelected" buttonMode="true">
      <rect width="16" height="16" fill="#101010" line="#c8a050" lineWidth="1"/>
    </sprite>
    <sprite name="selected" buttonMode="true">
      <rect width="16" height="16" fill="#101010" line="#c8a050" lineWidth="1"/>
      <rect x="4" y="4" width="8" height="8" fill="#f0b030"/>
    </sprite>
    <text name="label" x="20" y="-2" width="140" height="20" size="13" color="#ffffff" selectable="false"/>
  </sprite>

  <sprite class="AlertButtonSkin" buttonMode="true">
    <roundRect width="100" height="32" corner="8" fill="#7a5a20" line="#f0d080" lineWidth="1"/>
    <text name="label" x="0" y="6" width="100" height="22" size="14" color="#ffffff" align="center"
          selectable="false"/>
  </sprite>

  <sprite class="AlertSkin">
    <shape name="bg"><roundRect width="340" height="160" corner="12" fill="#1b2430" fillAlpha="0.96"
                                line="#c8a050" lineWidth="2"/></shape>
    <text name="descText" x="20" y="20" width="300" height="24" size="14" color="#ffffff" align="center"
          wordWrap="true" multiline="true" autoSize="left" selectable="false"/>
    <instance name="checkBox" class="AlertCheckBoxSkin" x="110" y="70"/>
    <shape name="line_mc" x="20" y="65"><rect width="300" height="1" fill="#c8a050" fillAlpha="0.6"/></shape>
    <instance name="yesBtn" class="AlertButtonSkin" x="50" y="70"/>
    <instance name="noBtn" class="AlertButtonSkin" x="190" y="70"/>
  </sprite>

  <!-- The editor skins the application declares for every board: the check
       box (two buttons and its caption), four clip buttons that differ only
       in their artwork (the caption "label" is their one child) and the
       formation's action clip, still on frame 1 until played, then stopping
       on frame 64 with a "stop" that does not bubble. -->
  <sprite class="CheckBoxSkin">
    <sprite name="unSelected" buttonMode="true">
      <roundRect width="22" height="22" corner="4" fill="#101820" line="#c8a050" lineWidth="1"/>
    </sprite>
    <sprite name="selected" buttonMode="true">
      <roundRect width="22" height="22" corner="4" fill="#101820" line="#c8a050" lineWidth="1"/>
      <rect x="5" y="5" width="12" height="12" fill="#f0b030"/>
    </sprite>
    <text name="label" x="28" y="1" width="120" height="22" size="14" color="#ffffff" html="true"
          selectable="false"/>
  </sprite>
  <!--clip buttons-->
  <clip class="FormationActionSkin" totalFrames="64" mouseEnabled="false" mouseChildren="false">
    <shape name="flash"><circle radius="12" fill="#fff0b0"/></shape>
    <frame index="1"><stop/><set ref="flash" scale="1" alpha="0"/></frame>
    <frame index="2"><set ref="flash" scale="1.2" alpha="0.9"/></frame>
    <frame index="16"><set ref="flash" scale="2" alpha="0.7"/></frame>
    <frame index="32"><set ref="flash" scale="2.8" alpha="0.4"/></frame>
    <frame index="48"><set ref="flash" scale="3.4" alpha="0.15"/></frame>
    <frame index="64"><set ref="flash" scale="3.6" alpha="0"/><stop/><dispatch event="stop"/></frame>
  </clip>

  <!-- The plate behind a floating system message; stretched to the text. -->
  <sprite class="SystemMsgBoarder" mouseEnabled="false">
    <roundRect width="200" height="30" corner="14" fill="#000000" fillAlpha="0.62" line="#c8a050" lineAlpha="0.8"
               lineWidth="1"/>
  </sprite>
</skins>
)SKIN";

// The four clip buttons: one caption over a plate, by colours.
struct ClipButton {
    // Becomes the class attribute, the name create() is asked for. All three strings are pasted
    // into the XML without escaping, so they must hold no quote, ampersand or angle bracket.
    const char* className;
    const char* fill;
    const char* line;
};
// Each row yields one clip class; a row added here needs no other change in this code, as
// libraryText() walks the whole array.
constexpr ClipButton kClipButtons[] = {{"Font2_McBtnSkin", "#3c6e2a", "#b8e090"},
                                       {"Font4_McBtnSkin", "#7a5a20", "#f0d080"},
                                       {"Font5_McBtnSkin", "#245078", "#a0d0f0"},
                                       {"Font7_McBtnSkin", "#802828", "#f0a0a0"}};

// Returns the complete XML. The generated buttons take the place of the marker line, which puts
// them directly under the skins element beside the hand-written classes. The work is done on a
// copy, so kLibrary keeps its marker.
std::string libraryText() {
    std::string buttons;
    // The leading std::string makes the first + a concatenation, since a literal and a const char*
    // cannot be added. The first row, for example, gives a clip of class Font2_McBtnSkin with a
    // plate filled #3c6e2a and outlined #b8e090 under a white text named label.
    for (const ClipButton& b : kClipButtons)
        buttons += std::string("  <clip class=\"") + b.className + "\" autoPlay=\"false\" buttonMode=\"true\">\n" +
                   "    <roundRect width=\"96\" height=\"34\" corner=\"8\" fill=\"" + b.fill + "\" line=\"" + b.line +
                   "\" lineWidth=\"2\"/>\n" +
                   "    <text name=\"label\" x=\"0\" y=\"7\" width=\"96\" height=\"22\" size=\"15\" "
                   "color=\"#ffffff\" align=\"center\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"/>\n"
                   "  </clip>\n";
    std::string text = kLibrary;
    // Must equal its line in kLibrary to the character, with the two leading spaces and the line
    // break. Otherwise find() returns npos and replace() throws std::out_of_range, so edit both
    // together.
    const std::string marker = "  <!--clip buttons-->\n";
    text.replace(text.find(marker), marker.size(), buttons);
    return text;
}

}  // namespace

namespace BuiltInSkins {

std::shared_ptr<const rt::SkinLibrary> library() {
    // A local static is initialised on the first pass only, and concurrent first callers wait for
    // it, so the text is built and parsed once. If the parse threw, the static would stay
    // uninitialised and the next call would try again.
    static const std::shared_ptr<const rt::SkinLibrary> lib = BuiltInLibrary::parse(libraryText(), "BuiltInSkins");
    return lib;
}

std::shared_ptr<rt::DisplayObject> create(const std::string& className) {
    auto lib = library();
    // Guards the dereference; without a library the caller gets null, the same result as for an
    // unknown name.
    return lib ? lib->create(className) : nullptr;
}

}  // namespace BuiltInSkins
