// The day-note window: reads \Agendas\yyyymmdd.rtf (missing, sound or damaged), edits with its
// format bar, saves through the store, says when a save fails, and leaves no file for an empty note.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <filesystem>

#include "DossierTemporaire.h"
#include "Essai.h"
#include "Fichiers.h"
#include "NoteDuJour.h"
#include "AnnuaireFenetres.h"
#include "Rtf.h"

namespace fs = std::filesystem;

namespace korvel {
namespace {

using NoteDuJour = test::EssaiFenetres;

// A sound note from another editor: a font table, a colour table, a generator group marked \* and
// two paragraphs, with é written as \'e9. Only the two paragraphs may reach the screen, and the
// last \par must not add a third line. The damaged-note test cuts this text inside "Rappel", so
// that word has to stay.
const char* const kWordPad =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\f0\\fs22 Vaccination des \\b brebis\\b0  pr\\'e9vue\\par\r\n\\cf1 Rappel\\cf0  le 12\\par\r\n}\r\n";

// The label is used without a null check, so w has to be a note window. This second pane holds the
// state of the note; StatusBar1_0 holds the day.
QString etat(QWidget* w) { return test::controle<QLabel>(w, "StatusBar1_1")->text(); }

// Replaces the whole text as typing would (the note becomes modified).
void retaper(QTextEdit* e, const QString& texte) {
  // insertPlainText replaces the selection. Without selecting everything first, the new text would
  // land at the cursor, next to the old one.
  e->selectAll();
  e->insertPlainText(texte);
}

// The path is the date turned round, after trimming spaces. An unfilled mask, a month 13, a day 0
// or a day and month of one digit give an empty path, which the window treats as a note it may not
// write.
TEST(CheminNote, DayToFileName) {
  const std::pair<const char*, const char*> cas[] = {
      {"03/03/2025", "\\Agendas\\20250303.rtf"},
      {" 31/12/1999 ", "\\Agendas\\19991231.rtf"},
      {"", ""},
      {"__/__/____", ""},
      {"31/13/2025", ""},
      {"00/01/2025", ""},
      {"1/1/2025", ""},
  };
  for (const auto& [date, chemin] : cas) EXPECT_EQ(app::cheminNote(date), chemin) << date;
}

// Follows one note from no file at all to a file read back with the RTF parser, so that text,
// accents, bold runs, state label and signal are checked on the same save.
TEST_F(NoteDuJour, MissingNoteOpensEmptyAndTypedTextIsSavedAsRtf) {
  app::NoteDuJour w("03/03/2025");
  EXPECT_EQ(w.objectName(), "NoteDuJour");
  EXPECT_TRUE(w.windowTitle().contains("03/03/2025"));
  // The day name is worked out from the date: 3 March 2025 is a Monday.
  EXPECT_EQ(test::controle<QLabel>(&w, "StatusBar1_0")->text(), "Lundi 03/03/2025");
  EXPECT_EQ(etat(&w), "Nouvelle note");
  EXPECT_TRUE(w.editeur()->toPlainText().isEmpty());
  EXPECT_FALSE(w.estModifiee());
  EXPECT_EQ(app::extraitNote("03/03/2025"), "");

  w.show();
  QTest::keyClicks(w.editeur(), "Tonte ");
  // With nothing selected, the bold command applies to what is typed next. The second click turns
  // it off again, so "urgente" alone is bold.
  ASSERT_TRUE(test::cliquer(&w, "MenuGras"));
  QTest::keyClicks(w.editeur(), "urgente");
  ASSERT_TRUE(test::cliquer(&w, "MenuGras"));
  w.editeur()->insertPlainText(QString::fromUtf8(" à prévoir\nle lot n° 2"));
  EXPECT_TRUE(w.estModifiee());
  EXPECT_EQ(etat(&w), "Modifiée");

  // The spy has to exist before the click, since it counts only the signals sent after it is
  // connected.
  QSignalSpy enregistree(&w, &app::NoteDuJour::noteEnregistree);
  ASSERT_TRUE(test::cliquer(&w, "Enregistrer"));
  EXPECT_TRUE(textesAffiches().isEmpty()) << textesAffiches().join("|").toStdString();
  EXPECT_EQ(etat(&w), "Enregistrée");
  EXPECT_FALSE(w.estModifiee());
  ASSERT_EQ(enregistree.count(), 1);
  EXPECT_EQ(enregistree.at(0).at(0).toString(), "03/03/2025");

  const std::string octets = test::octets("\\Agendas\\20250303.rtf");
  // rfind from position 0 can match only at the very start, so this tests how the file begins.
  ASSERT_EQ(octets.rfind("{\\rtf1\\ansi", 0), 0u);
  // Accented letters are stored as code page 1252 escapes: à is E0 and é is E9.
  EXPECT_NE(octets.find("\\'e0 pr\\'e9voir"), std::string::npos) << octets;
  const ui::DocumentRtf lu = ui::analyserRtf(octets);
  EXPECT_TRUE(lu.sain);
  EXPECT_EQ(ui::texteBrut(octets).toStdString(), "Tonte urgente à prévoir\nle lot n° 2");
  ASSERT_EQ(lu.paragraphes.size(), 2u);
  // The loop alone would also pass if bold were lost and the line came back as one plain run,
  // because no run would then be exactly "urgente". This flag requires one bold run at least.
  bool grasVu = false;
  for (const auto& m : lu.paragraphes[0].morceaux) {
    EXPECT_EQ(m.format.gras, m.texte == "urgente") << m.texte.toStdString();
    grasVu |= m.format.gras;
  }
  EXPECT_TRUE(grasVu);
  // Fifteen characters: "Tonte " is 6, "urgente " brings it to 14, and "à" is the fifteenth.
  EXPECT_EQ(app::extraitNote("03/03/2025"), "Tonte urgente à");
}

TEST_F(NoteDuJour, FormatBarActsOnTheSelection) {
  app::NoteDuJour w("12/03/2024");
  w.editeur()->setPlainText("Brebis malade");
  QTextCursor c = w.editeur()->textCursor();
  // "Brebis " takes positions 0 to 6, so 7 to 13 selects "malade" exactly.
  c.setPosition(7);
  c.setPosition(13, QTextCursor::KeepAnchor);
  // textCursor() returns a copy; the editor's selection changes only when the cursor is handed
  // back.
  w.editeur()->setTextCursor(c);
  ASSERT_TRUE(test::cliquer(&w, "MenuItalique"));
  ASSERT_TRUE(test::cliquer(&w, "MenuSouligne"));
  ASSERT_TRUE(test::cliquer(&w, "MenuCouleur_1"));  // red
  auto* taille = test::controle<QComboBox>(&w, "ComboTaille");
  ASSERT_NE(taille, nullptr);
  const int k = taille->findText("18");
  ASSERT_GE(k, 0);
  taille->setCurrentIndex(k);
  // setCurrentIndex does not send textActivated, which Qt keeps for a choice made by the user, so
  // the test sends it itself.
  emit taille->textActivated("18");
  ASSERT_TRUE(w.enregistrer());

  const ui::DocumentRtf lu = ui::analyserRtf(test::octets("\\Agendas\\20240312.rtf"));
  ASSERT_EQ(lu.paragraphes.size(), 1u);
  const auto& ms = lu.paragraphes[0].morceaux;
  // Four formats put on the same selection must still give two runs, the untouched word and the
  // formatted one.
  ASSERT_EQ(ms.size(), 2u);
  EXPECT_EQ(ms[0].texte, "Brebis ");
  EXPECT_FALSE(ms[0].format.italique || ms[0].format.souligne || ms[0].format.couleur.isValid());
  EXPECT_EQ(ms[1].texte, "malade");
  EXPECT_TRUE(ms[1].format.italique);
  EXPECT_TRUE(ms[1].format.souligne);
  EXPECT_FALSE(ms[1].format.gras);
  EXPECT_EQ(ms[1].format.couleur, QColor(0xC0, 0, 0));
  // RTF counts font sizes in half-points, so 18 points are stored as 36.
  EXPECT_EQ(ms[1].format.demiPoints, 36);

  // Reopened, the window shows the formats.
  app::NoteDuJour relue("12/03/2024");
  EXPECT_EQ(etat(&relue), "Enregistrée");
  QTextCursor r = relue.editeur()->textCursor();
  r.setPosition(10);
  EXPECT_TRUE(r.charFormat().fontItalic());
  EXPECT_EQ(r.charFormat().foreground().color(), QColor(0xC0, 0, 0));
  // Position 10 is inside "malade". Moving the editor's cursor there must bring the checked state
  // of the format items into line with the text.
  relue.editeur()->setTextCursor(r);
  EXPECT_TRUE(test::action(&relue, "MenuItalique")->isChecked());
  EXPECT_FALSE(test::action(&relue, "MenuGras")->isChecked());
}

// Goes through a plain file, the same file behind a byte-order mark, then a broken one. Opening a
// note must not mark it as modified, even when part of it is lost, or closing would offer to
// overwrite the file.
TEST_F(NoteDuJour, NotesWrittenByOtherEditorsAndDamagedNotesAreShown) {
  test::poser("\\Agendas\\20240312.rtf", kWordPad);
  {
    app::NoteDuJour w("12/03/2024");
    EXPECT_EQ(w.editeur()->toPlainText(), QString::fromUtf8("Vaccination des brebis prévue\nRappel le 12"));
    EXPECT_EQ(etat(&w), "Enregistrée");
    EXPECT_FALSE(w.estModifiee());
  }
  EXPECT_EQ(app::extraitNote("12/03/2024"), "Vaccination des");

  // Saved by an editor that begins its files with a UTF-8 byte-order mark: the mark is no text.
  test::poser("\\Agendas\\20240314.rtf", "\xEF\xBB\xBF" + std::string(kWordPad));
  {
    app::NoteDuJour w("14/03/2024");
    EXPECT_EQ(w.editeur()->toPlainText(), QString::fromUtf8("Vaccination des brebis prévue\nRappel le 12"));
    EXPECT_EQ(etat(&w), "Enregistrée");
  }
  EXPECT_EQ(app::extraitNote("14/03/2024"), "Vaccination des");

  // Cut in the middle and followed by junk: what is sound is shown, and the window says so.
  std::string abime(kWordPad);
  // Keeps the text up to "Rapp" and drops the closing brace, so the RTF group is left open.
  abime.resize(abime.find("Rappel") + 4);
  // The length is given because the junk starts with a zero byte, at which a plain C string would
  // end: 3 bytes, a space and the 7 letters of "garbage" make 11.
  abime += std::string("\0\x01\xff garbage", 11);
  test::poser("\\Agendas\\20240313.rtf", abime);
  app::NoteDuJour w("13/03/2024");
  EXPECT_EQ(w.editeur()->toPlainText(), QString::fromUtf8("Vaccination des brebis prévue\nRapp"));
  EXPECT_TRUE(etat(&w).contains("endommagé")) << etat(&w).toStdString();
  EXPECT_FALSE(w.estModifiee());
  EXPECT_TRUE(textesAffiches().isEmpty());
  // Closing without a change writes nothing.
  w.close();
  EXPECT_EQ(test::octets("\\Agendas\\20240313.rtf"), abime);
}

// Spaces and line breaks alone count as empty. Saving then deletes the existing file, and a later
// save with no file left to delete must succeed too.
TEST_F(NoteDuJour, AnEmptiedNoteLeavesNoFile) {
  test::poser("\\Agendas\\20240312.rtf", kWordPad);
  app::NoteDuJour w("12/03/2024");
  retaper(w.editeur(), "  \n ");
  ASSERT_TRUE(w.enregistrer());
  EXPECT_FALSE(existe("\\Agendas\\20240312.rtf"));
  EXPECT_EQ(app::extraitNote("12/03/2024"), "");
  EXPECT_FALSE(w.estModifiee());
  // Saved empty again: still nothing, no error.
  w.editeur()->clear();
  EXPECT_TRUE(w.enregistrer());
  EXPECT_TRUE(textesAffiches().isEmpty());
}

TEST_F(NoteDuJour, AFailedSaveIsSaidAndNeverReportedAsSaved) {
  app::NoteDuJour w("12/03/2024");
  w.show();
  retaper(w.editeur(), "Ne pas perdre");
  // A file where the notes' folder should be: the note cannot be written.
  fs::remove_all(chemin("\\Agendas"));
  test::poser("\\Agendas", "");
  QSignalSpy enregistree(&w, &app::NoteDuJour::noteEnregistree);
  EXPECT_FALSE(w.enregistrer());
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
  EXPECT_TRUE(messages().journal[0].texte.contains("20240312.rtf")) << messages().journal[0].texte.toStdString();
  EXPECT_EQ(etat(&w), "Non enregistrée");
  EXPECT_TRUE(w.estModifiee());
  EXPECT_EQ(enregistree.count(), 0);

  // Closing: Yes to save, the save fails again: the window stays open with the text.
  messages().reponses = {true};
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  // The journal is not emptied between steps: one failure from the direct save, then the question
  // and the second failure.
  EXPECT_EQ(messages().journal.size(), 3u);  // the question, then the failure
  EXPECT_TRUE(messages().journal[1].question);
  EXPECT_EQ(w.editeur()->toPlainText(), "Ne pas perdre");

  // No: the change is given up and the window closes.
  messages().reponses = {false};
  EXPECT_TRUE(w.close());
}

TEST_F(NoteDuJour, ClosingAModifiedNoteOffersToSaveIt) {
  {
    // The inner block destroys the window before the file is read, so the text can only come from
    // the save made on closing.
    app::NoteDuJour w("12/03/2024");
    w.show();
    retaper(w.editeur(), "Agnelage");
    messages().reponses = {true};
    EXPECT_TRUE(w.close());
  }
  EXPECT_EQ(ui::texteBrut(test::octets("\\Agendas\\20240312.rtf")), "Agnelage");
  // One entry, the question itself: a save that succeeds adds no message.
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("12/03/2024"));
}

// A note that exists but cannot be read differs from a missing one: the editor is locked and
// saving is refused, so its content is not overwritten by an empty text.
TEST_F(NoteDuJour, AnUnreadableNoteIsNeverReplaced) {
  fs::create_directories(chemin("\\Agendas\\20240312.rtf"));  // a folder where the note should be
  app::NoteDuJour w("12/03/2024");
  EXPECT_TRUE(w.editeur()->isReadOnly());
  EXPECT_EQ(messages().journal.size(), 1u);
  EXPECT_FALSE(w.enregistrer());
  EXPECT_TRUE(fs::is_directory(chemin("\\Agendas\\20240312.rtf")));
  EXPECT_EQ(app::extraitNote("12/03/2024"), "");

  // A date without a path gets the same treatment, as there is no file to save to.
  app::NoteDuJour mauvaiseDate("__/__/____");
  EXPECT_TRUE(mauvaiseDate.editeur()->isReadOnly());
  EXPECT_FALSE(mauvaiseDate.enregistrer());
}

TEST_F(NoteDuJour, ExtractIsTheFirstFifteenCharactersOnOneLine) {
  const std::pair<const char*, const char*> cas[] = {
      {"{\\rtf1 Court}", "Court"},
      {"{\\rtf1 Ligne\\par deux\\tab et trois}", "Ligne deux et t"},
      {"{\\rtf1 \\u233?t\\'e9 1234567890123}", "été 12345678901"},
      {"{\\rtf1 {\\*\\generator x}\\b Gras\\b0  ici}", "Gras ici"},
      {"", ""},
  };
  for (const auto& [rtf, extrait] : cas) {
    test::poser("\\Agendas\\20240101.rtf", rtf);
    EXPECT_EQ(app::extraitNote("01/01/2024").toStdString(), extrait) << rtf;
  }
  EXPECT_EQ(app::extraitNote("02/01/2024"), "");
  EXPECT_EQ(app::extraitNote("pas une date"), "");
}

TEST_F(NoteDuJour, OneNoteWindowAtATimeThroughTheRegistry) {
  app::NoteDuJour* a = app::OuvrirNoteDuJour("12/03/2024");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(ui::fenetre("NoteDuJour"), a);
  EXPECT_EQ(app::OuvrirNoteDuJour("12/03/2024"), a);  // the same day: the same window
  retaper(a->editeur(), "Jour un");
  messages().reponses = {true};
  // From here on a must not be used: its window was unloaded to make room for the new day.
  app::NoteDuJour* b = app::OuvrirNoteDuJour("13/03/2024");  // the first one is unloaded, saved
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->date(), "13/03/2024");
  EXPECT_EQ(ui::texteBrut(test::octets("\\Agendas\\20240312.rtf")), "Jour un");
  test::traiterEvenements();
  // Closed by the user, the window is unloaded: the next day opens afresh.
  b->close();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("NoteDuJour"));
}

}  // namespace
}  // namespace korvel
