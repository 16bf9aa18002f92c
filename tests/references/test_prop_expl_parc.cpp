// The farm's parcels register, the crop rotation of a parcel and the buildings register, driven
// offscreen from the farm window: the bytes of every save and deletion, the crop history, the
// refusals, the keystroke filters and the closings that FormAppelante decides.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "Assolement.h"
#include "BoiteMasquee.h"
#include "Champs.h"
#include "EnrRotCulture.h"
#include "EssaiBoites.h"
#include "EssaiCarnet.h"
#include "EssaiExploitation.h"
#include "FichesTiers.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Chemins.h"
#include "LignesEnregistrements.h"
#include "Lisibilite.h"
#include "Listes.h"
#include "OctetsAttendus.h"
#include "OuverturesFichier.h"
#include "Partage.h"
#include "PropExplParc.h"
#include "PropExplParcCultures.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

using references::PropExplBat;
using references::PropExplParc;
using references::PropExplParc_Cultures;

// Each of these pairs a record file (fichier) with a count file (chemin). The count gives the next
// number, so tests check both files.
const Compteur& kListeParcelles = compteurs::ExplParcelles;
const Compteur& kListeBatiments = compteurs::ExplBat;
const Compteur& kHistoriqueCultures = compteurs::RotCultures;

// A card of the farm as the registers write it, field by field: Numero, Libelle, Reference, Nom,
// Adresse, CodePostal, Ville, the four telephone fields and Courriel blank, Obs, the reserves blank.
std::string octetsCarteExpl(int n, const std::string& libelle, const std::string& reference, const std::string& nom,
                        const std::string& adresse, const std::string& codePostal, const std::string& ville,
                        const std::string& obs) {
  // With a 2-byte number, Libelle starts at byte 2, Reference at 42, Nom at 52 and Adresse at 92.
  // The crop rotation tests patch the 40 bytes at 92, so a change of width here moves that offset
  // too.
  return test::Octets()
      .e(n).t(libelle, 40).t(reference, 10).t(nom, 40).t(adresse, 40).t(codePostal, 6).t(ville, 40)
      .t("", 15).t("", 15).t("", 15).t("", 15).t("", 30).t(obs, 200).t("", 40).t("", 40).t("", 10).t("", 10)
      .str();
}

// A crop record, field by field, its reserves 0 and blank.
std::string octetsCultureExpl(int n, int parcelle, int ilot, const std::string& nom, const std::string& superficie,
                          const std::string& culture, const std::string& du, const std::string& au,
                          const std::string& observation) {
  // Three 2-byte numbers, then the name (40) and the area (10), put the crop at byte 56, the start
  // at 96 and the end at 106. The whole record is 368 bytes, the size the tests pass when reading
  // one back.
  return test::Octets()
      .e(n).e(parcelle).e(ilot).t(nom, 40).t(superficie, 10).t(culture, 40).t(du, 10).t(au, 10).t(observation, 200)
      .e(0).t("", 10).t("", 40)
      .str();
}

// A parcel is stored in a general card: Reference holds the block, Adresse the crop, CodePostal
// the hectares and Ville the note. The reserve is filled on purpose: a modification must keep
// "garde", and a deletion must blank it.
EnrTiers parcelleExpl(const std::string& nom, const std::string& ilot, const std::string& culture, const std::string& ha) {
  EnrTiers f = EnrTiers::disposition().vierge();
  f.Libelle = nom;
  f.Reference = ilot;
  f.Nom = "Situation " + nom;
  f.Adresse = culture;
  f.CodePostal = ha;
  f.Ville = "Note " + nom;
  f.Obs = "Obs " + nom;
  f.ReserveLong1 = "garde";
  return f;
}

// The block 7, the name "P2" and the filled reserves differ from what a save made from the parcel
// would write, so a comparison of bytes tells an untouched record from a rewritten one.
void poserCultureExpl(int n, int parcelle, const std::string& culture, const std::string& du, const std::string& au,
                  const std::string& obs = "") {
  EnrRotCulture c = EnrRotCulture::disposition().vierge();
  c.NumEnr = static_cast<std::int16_t>(n);
  c.NumParcelle = static_cast<std::int16_t>(parcelle);
  c.Ilot = 7;
  c.Parcelle = "P" + std::to_string(parcelle);
  c.Superficie = "3";
  c.Culture = culture;
  c.Du = du;
  c.Au = au;
  c.Observation = obs;
  c.ReserveEntier1 = 9;
  c.ReserveCourt1 = "r";
  EXPECT_TRUE(FichierEnregistrements<EnrRotCulture>(std::string(kHistoriqueCultures.fichier)).ecrire(n, c));
  // The count can only grow here: placing record 1 when the count is 4 leaves 4, so records may be
  // set up in whatever order a test likes.
  EXPECT_TRUE(ecrireCompteur(kHistoriqueCultures, std::max(n, lireCompteur(kHistoriqueCultures))));
}

// Joins the records and their count, so one comparison before and after shows that a refusal
// changed neither file.
std::string fichiersExpl(const Compteur& c) { return test::octets(c.fichier) + "|" + test::octets(c.chemin); }

// Counts from the program's own date, not from the system clock, so the result agrees with what
// the windows show. With 01/03/2024 as that date, -1 gives 29/02/2024.
QString jourRelatif(int decalage) {
  return QDate::fromString(partage::DateDuJour, "dd/MM/yyyy").addDays(decalage).toString("dd/MM/yyyy");
}

// Opening the farm window loads both registers, so one fixture serves them and the crop rotation.
// Windows that close during a test must be looked up again by name: the pointers obtained earlier
// are not renewed.
class Parcelles : public test::EssaiExploitation {
 protected:
  // The farm window opened from the main window, and the register it shows.
  PropExplParc* ouvrir() {
    ouvrirExploitation();
    test::traiterEvenements();
    auto* r = qobject_cast<PropExplParc*>(ui::fenetre("PropExplParc"));
    EXPECT_TRUE(r);
    return r;
  }
  // A function that returns a value cannot use ASSERT, which returns nothing; hence EXPECT here,
  // and a second check of the pointer in each test before it is used.
  PropExplBat* ouvrirBatiments() {
    ouvrirExploitation();
    test::traiterEvenements();
    auto* b = qobject_cast<PropExplBat*>(ui::fenetre("PropExplBat"));
    EXPECT_TRUE(b);
    return b;
  }
  // The number has a meaning within its window only: Text_0 is the parcel's name in the register,
  // the block in the crop rotation and the Site in the buildings register.
  static QLineEdit* texte(QWidget* w, int k) { return test::controle<QLineEdit>(w, QStringLiteral("Text_%1").arg(k)); }
  // In the crop rotation, 0 and 1 are the start and end of the previous crop, 2 and 3 those of the
  // new one.
  static ui::BoiteMasquee* date(QWidget* w, int k) {
    return test::controle<ui::BoiteMasquee>(w, QStringLiteral("MaskEdBoxDate_%1").arg(k));
  }
  // Looked up at each call, so it is null once the window has closed; the tests use it as the
  // check for open or closed.
  static PropExplParc_Cultures* rotation() {
    return qobject_cast<PropExplParc_Cultures*>(ui::fenetre("PropExplParc_Cultures"));
  }
  // Types a parcel's boxes: name, block, situation, hectares, note (the crop box is read-only).
  static void remplir(PropExplParc* r, const QString& nom, const QString& ilot, const QString& situation,
                      const QString& ha, const QString& note) {
    // setText sends no keystrokes, so the filters of the number boxes do not act: "12,5" reaches
    // the save with its comma.
    texte(r, 0)->setText(nom);
    texte(r, 1)->setText(ilot);
    texte(r, 2)->setText(situation);
    texte(r, 3)->setText(ha);
    texte(r, 4)->setText(note);
  }
  // The row of the grid that lists card n.
  static int ligneDe(ui::Grille* g, int n) { return test::ligneDuNumero(g, n); }
  // The eight cells of a grid row.
  static QStringList cellules(ui::Grille* g, int ligne) {
    QStringList l;
    // Column 0 is the hidden card number, so two rows with the same texts on different cards still
    // compare as different.
    for (int c = 0; c < 8; ++c) l << g->texte(ligne, c);
    return l;
  }
  // The events are processed after the click so that a closing or an opening the save brings about
  // is finished before the test looks. A failed ASSERT leaves this helper, not the test that
  // called it.
  void enregistrer(QWidget* w) { ASSERT_TRUE(test::cliquer(w, "Command1_0")); test::traiterEvenements(); }
};

// --- The parcels register -----------------------------------------------------------------------------

TEST_F(Parcelles, TheRegisterListsTheParcelsByNameIgnoringCaseWithTheirCrops) {
  test::poserFiche(kListeParcelles, 1, parcelleExpl("les Prés", "004", "Maïs ensilage", "2.5"));
  test::poserFiche(kListeParcelles, 2, parcelleExpl("Bois", "001", "", "7"));
  test::poserFiche(kListeParcelles, 3, test::fiche("@@@"));
  test::poserFiche(kListeParcelles, 4, parcelleExpl("Les champs", "010", "Prairies naturelles (foin)", "12"));
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->windowTitle(), "Trevane - Korvel - Assolement fourrager" + partage::SuffixeTitre);
  ui::Grille* g = r->grille();
  // The title row and three parcels: card 3, whose name is the "@@@" of a deleted card, is not
  // listed.
  ASSERT_EQ(g->lignes(), 4);
  const QStringList titres = {"", "Parcelle", "Ilôt", "Situation", "Culture", "Superficie", "Note", "Observation"};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(g->texte(0, c), titres[c]);
  EXPECT_EQ(g->texte(1, 1), "Bois");
  EXPECT_EQ(g->texte(2, 1), "Les champs");
  EXPECT_EQ(g->texte(3, 1), "les Prés");
  // Card 1 stands in row 3 because the rows follow the names. The code must go from row to card by
  // this number, not by position.
  EXPECT_EQ(g->texte(3, 0), "1");
  EXPECT_EQ(g->texte(3, 2), "004");
  EXPECT_EQ(g->texte(3, 4), "Maïs ensilage");
  EXPECT_EQ(g->texte(3, 5), "2.5");
  EXPECT_EQ(g->texte(3, 7), "Obs les Prés");
  EXPECT_EQ(g->largeurColonne(0), 0);
  EXPECT_TRUE(test::controle(r, "Command2") && test::controle(r, "LabelPlan"));
}

TEST_F(Parcelles, TheRowsKeepTheParcelsTextsWithoutTheirBlanksAndShowThemWhole) {
  test::poserFiche(kListeParcelles, 1, parcelleExpl("Prés", "004", "", "2.5"));
  EnrTiers f = EnrTiers::disposition().vierge();
  f.Libelle = "  Bois de l'Étang";
  f.Nom = " au nord ";
  // Two blanks, 196 letters and the é make 199 characters, just inside the 200 of Obs: a long text
  // whose last character would show a cut.
  f.Obs = "  " + std::string(196, 'x') + "é";
  test::poserFiche(kListeParcelles, 2, f);
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  ui::Grille* g = r->grille();
  const auto* lignes = dynamic_cast<const ui::LignesEnregistrements*>(g->modele().source());
  ASSERT_TRUE(lignes);
  // A row keeps where its texts start, not the whole width of its seven fields (376 bytes).
  EXPECT_LE(lignes->description().octets, 8);
  ASSERT_EQ(g->lignes(), 3);
  const int bois = ligneDe(g, 2), pres = ligneDe(g, 1);
  // Only the outer blanks go: the blanks inside "Bois de l'Étang" stay, and the long observation
  // comes back with its final é.
  EXPECT_EQ(cellules(g, bois),
            (QStringList{"2", "Bois de l'Étang", "", "au nord", "", "", "", QString(196, 'x') + "é"}));
  EXPECT_EQ(cellules(g, pres), (QStringList{"1", "Prés", "004", "Situation Prés", "", "2.5", "Note Prés", "Obs Prés"}));
  // The list of cut cells is joined into one text, so that a failure prints which cells were cut.
  EXPECT_EQ(test::cellulesCoupees(*g).join('\n').toStdString(), "");
}

TEST_F(Parcelles, AReloadFromUnchangedParcelsShowsTheRowsItHadAndAnyChangeAnew) {
  test::poserFiche(kListeParcelles, 1, parcelleExpl("Bois", "001", "", "7"));
  test::poserFiche(kListeParcelles, 2, parcelleExpl("Prés", "004", "", "2.5"));
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  ui::Grille* g = r->grille();
  const ui::SourceLignes* avant = g->modele().source();
  ASSERT_TRUE(avant);
  r->Recharge();
  // The same source object means the rows were kept and not rebuilt. After a change the pointer is
  // compared as an address and must differ.
  EXPECT_EQ(g->modele().source(), avant);
  EXPECT_EQ(cellules(g, 2), (QStringList{"2", "Prés", "004", "Situation Prés", "", "2.5", "Note Prés", "Obs Prés"}));
  // An area changed: the same labels, a row shown anew.
  test::poserFiche(kListeParcelles, 2, parcelleExpl("Prés", "004", "", "3"));
  r->Recharge();
  EXPECT_NE(g->modele().source(), avant);
  EXPECT_EQ(g->texte(2, 5), "3");
  // The same texts on another card: parcel 2 deleted, parcel 3 as it was.
  test::poserFiche(kListeParcelles, 2, test::fiche("@@@"));
  test::poserFiche(kListeParcelles, 3, parcelleExpl("Prés", "004", "", "3"));
  r->Recharge();
  ASSERT_EQ(g->lignes(), 3);
  EXPECT_EQ(g->texte(1, 0), "1");
  // The visible texts are those of the former row 2, but the card behind them is now 3. A
  // comparison of the texts alone would keep the old row, and a double-click would then load the
  // deleted card 2.
  EXPECT_EQ(g->texte(2, 0), "3");
  EXPECT_EQ(g->numero(2), 3);
}

// While the cards are as they were read, a reload and the register opened again show the rows
// they had without reading the file; a card written since is read and shown.
TEST_F(Parcelles, UnchangedCardsAreShownAgainWithoutReadingTheirFile) {
  test::poserFiche(kListeParcelles, 1, parcelleExpl("Bois", "001", "", "7"));
  test::poserFiche(kListeParcelles, 2, parcelleExpl("Prés", "004", "", "2.5"));
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  const auto toutes = [](ui::Grille* g) {
    QStringList t;
    // Starts at row 0, so the titles are compared as well: two parcels give three entries.
    for (int l = 0; l < g->lignes(); ++l) t << cellules(g, l).join('|');
    return t;
  };
  const QStringList avant = toutes(r->grille());
  ASSERT_EQ(avant.size(), 3);
  // Created after the first opening of the register, whose reading of the file must not be
  // counted.
  test::OuverturesFichier ouvertures(chemin(kListeParcelles.fichier).string());
  r->Recharge();
  EXPECT_EQ(ouvertures.compter(), 0) << "reloaded";
  EXPECT_EQ(toutes(r->grille()), avant);
  // Unloading destroys the state held by the window itself, so rows shown again without an opening
  // of the file must come from something that outlives it. The pointer r is taken anew below.
  ui::decharger("PropExplParc");
  test::traiterEvenements();
  r = qobject_cast<PropExplParc*>(ui::afficher("PropExplParc"));
  ASSERT_TRUE(r);
  test::traiterEvenements();
  EXPECT_EQ(ouvertures.compter(), 0) << "opened again";
  EXPECT_EQ(toutes(r->grille()), avant);
  test::poserFiche(kListeParcelles, 2, parcelleExpl("Prés", "004", "", "3"));
  // The result is dropped on purpose: this takes off the opening made by poserFiche itself, which
  // would otherwise pass for one made by the reload.
  ouvertures.compter();
  r->Recharge();
  // At least one, because the test is about the file being read again and not about how many times
  // a reading opens it.
  EXPECT_GE(ouvertures.compter(), 1) << "a card written since";
  EXPECT_EQ(r->grille()->texte(ligneDe(r->grille(), 2), 5), "3");
}

TEST_F(Parcelles, ANewParcelIsWrittenFieldByFieldAndOpensItsCropRotation) {
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  remplir(r, "Grand Pré", "7", "Route de Rodez", "12,5", "drainée");
  // Leaving the box is what turns "7" into "007"; setText alone does not, and the card would then
  // hold the block as typed.
  test::quitter(texte(r, 1));
  test::controle<QTextEdit>(r, "RichText")->setPlainText("ligne 1\nligne 2");
  enregistrer(r);
  EXPECT_TRUE(messages().journal.empty());
  // The line break of the box is stored as two bytes, \r\n. The crop is blank, since a crop comes
  // from the rotation window and not from this form.
  EXPECT_EQ(test::slotFiche(kListeParcelles, 1),
            octetsCarteExpl(1, "Grand Pré", "007", "Route de Rodez", "", "12,5", "drainée", "ligne 1\r\nligne 2"));
  EXPECT_EQ(test::octets(kListeParcelles.chemin), "1\r\n");
  // The boxes keep the parcel; the crop rotation has it.
  EXPECT_EQ(texte(r, 0)->text(), "Grand Pré");
  // The new number stays as the current card while modify mode is off, which is why the next press
  // adds a parcel instead of rewriting this one.
  EXPECT_EQ(r->numeroFiche(), 1);
  EXPECT_FALSE(r->enModification());
  PropExplParc_Cultures* c = rotation();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->parcelle(), 1);
  EXPECT_EQ(test::texteBoite(test::controle(c, "Text1")), "1");
  EXPECT_EQ(test::texteBoite(texte(c, 0)), "007");
  EXPECT_EQ(test::texteBoite(texte(c, 1)), "Grand Pré");
  EXPECT_EQ(test::texteBoite(texte(c, 2)), "12,5");
  EXPECT_EQ(test::texteBoite(texte(c, 3)), "");
  // A second "Enregistrer" makes another parcel, as the register always did.
  enregistrer(r);
  EXPECT_EQ(test::octets(kListeParcelles.chemin), "2\r\n");
  EXPECT_EQ(r->grille()->lignes(), 3);
}

TEST_F(Parcelles, TheBlockBoxShowsThreeDigitsWhenLeft) {
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  // The value is rounded, then padded to three digits: "2.6" gives 3, then "003". An empty box
  // stays empty and does not become "000", which a save would refuse as a block.
  const std::pair<const char*, const char*> cas[] = {{"7", "007"}, {"12", "012"}, {"999", "999"}, {"", ""}, {"2.6", "003"}};
  for (const auto& [tape, vu] : cas) {
    test::saisir(texte(r, 1), QString::fromUtf8(tape));
    EXPECT_EQ(texte(r, 1)->text(), QString::fromUtf8(vu)) << tape;
  }
  EXPECT_EQ(ilotFormate("  "), "  ");
}

TEST_F(Parcelles, TheNumberBoxesTakeDigitsBlankAndOnePointAndACommaBecomesAPoint) {
  // The buildings register is already loaded by the same opening, so its boxes can be tried beside
  // those of the parcels.
  PropExplParc* r = ouvrir();
  PropExplBat* b = qobject_cast<PropExplBat*>(ui::fenetre("PropExplBat"));
  ASSERT_TRUE(r && b);
  // Traced for "9ha,5x": h and a are dropped, the comma becomes a point, x is dropped, leaving
  // "9.5". "123456" stops at five characters. The name, note and free text boxes at the end have
  // no filter and keep their commas.
  struct Cas {
    QLineEdit* boite;
    const char* tape;
    const char* vu;
  } cas[] = {
      {texte(r, 1), "1a2", "12"},       {texte(r, 1), "x-+", ""},          {texte(r, 3), "12,5", "12.5"},
      {texte(r, 3), "1 2.5", "1 2.5"},  {texte(r, 3), "9ha,5x", "9.5"},    {texte(r, 3), "123456", "12345"},
      {texte(b, 4), "12,5", "12.5"},    {texte(b, 4), "abc3", "3"},        {texte(b, 4), "1.5e2", "1.52"},
      {texte(r, 0), "Pre 3,5", "Pre 3,5"}, {texte(r, 4), "a,b", "a,b"},   {texte(b, 5), "x,y", "x,y"},
  };
  for (const Cas& c : cas) {
    c.boite->clear();
    // Typed key by key, since the filter works on keystrokes and setText would go round it.
    test::taper(c.boite, QString::fromUtf8(c.tape));
    EXPECT_EQ(c.boite->text(), QString::fromUtf8(c.vu)) << c.boite->objectName().toStdString() << " " << c.tape;
  }
  // The filter itself: Backspace and Enter pass.
  EXPECT_EQ(ui::FiltrerSaisieSurface(8), 8);
  EXPECT_EQ(ui::FiltrerSaisieSurface(13), 13);
  // The filter returns the character to insert: a comma comes back as a point, and 0 drops the
  // keystroke.
  EXPECT_EQ(ui::FiltrerSaisieSurface(','), '.');
  EXPECT_EQ(ui::FiltrerSaisieSurface('-'), 0);
}

TEST_F(Parcelles, EveryRefusedParcelWritesNothing) {
  test::poserFiche(kListeParcelles, 1, parcelleExpl("Bois", "001", "Maïs", "7"));
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  // A block "000" and an area "0" or "." count as not filled in, like blanks. A name starting with
  // "@@@" is refused because the stored card would read as a deleted one.
  struct Cas {
    const char *nom, *ilot, *ha;
  } cas[] = {{"", "001", "3"},   {"   ", "001", "3"}, {"Pré", "", "3"},    {"Pré", "000", "3"},
             {"Pré", "001", ""}, {"Pré", "001", "0"}, {"Pré", "001", "."}, {"@@@Pré", "001", "3"}};
  const std::string avant = fichiersExpl(kListeParcelles);
  for (const Cas& c : cas) {
    // Emptied before each case, so that entry 0 is the message of this case.
    messages().journal.clear();
    remplir(r, c.nom, c.ilot, "", c.ha, "");
    enregistrer(r);
    ASSERT_EQ(messages().journal.size(), 1u) << c.nom << "/" << c.ilot << "/" << c.ha;
    EXPECT_EQ(messages().journal[0].texte, "Veuillez compléter la fiche");
    EXPECT_EQ(messages().journal[0].titre, "Enregistrement d'une parcelle");
    EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
  }
  EXPECT_EQ(fichiersExpl(kListeParcelles), avant);
  EXPECT_FALSE(rotation());
  // After the refusal the name box has the focus in the register, even when the desktop handed the
  // keyboard to another window as the message box closed.
  QWidget derriere;
  derriere.show();
  test::activer(r);
  // Called as the message box closes, this hands the keyboard to the other window, as a desktop
  // may. Without a step that takes it back, the name box would have no focus.
  messages().apresMessage = [&derriere] { test::activer(&derriere); };
  remplir(r, "", "001", "", "3", "");
  enregistrer(r);
  // The callback holds a reference to the local window derriere, so it is removed before other
  // messages can call it.
  messages().apresMessage = nullptr;
  test::traiterEvenements();
  EXPECT_EQ(QApplication::activeWindow(), r);
  EXPECT_EQ(QApplication::focusWidget(), texte(r, 0));
  // The same name typed over a live parcel's modification is refused too.
  test::doubleCliquerCellule(r->grille(), 1);
  ASSERT_TRUE(r->enModification());
  texte(r, 0)->setText("@@@Bois");
  enregistrer(r);
  // The refusal must hold in modify mode too: a stored "@@@Bois" would make parcel 1 vanish from
  // the list while its crop history still names it.
  EXPECT_EQ(fichiersExpl(kListeParcelles), avant);
  EXPECT_EQ(r->grille()->texte(1, 1), "Bois");
}

TEST_F(Parcelles, PlusWithoutAParcelOrWithABlankBoxOnlySaysSo) {
  // The block "000" is written straight to the file, since the form would refuse it.
  test::poserFiche(kListeParcelles, 1, parcelleExpl("Bois", "000", "Maïs", "7"));
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  const QString message = "Veuillez compléter les données\r(Parcelle, Ilôt, Superficie)";
  ASSERT_TRUE(test::cliquer(r, "CommandPlus_0"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, message);
  EXPECT_EQ(messages().journal[0].titre, "Assolement");
  // The double-click loads the parcel; emptying its area then leaves one of the three required
  // boxes blank, and the same message comes a second time.
  test::doubleCliquerCellule(r->grille(), 1);
  texte(r, 3)->clear();
  ASSERT_TRUE(test::cliquer(r, "CommandPlus_0"));
  EXPECT_EQ(messages().journal.size(), 2u);
  EXPECT_FALSE(rotation());
  // A block "000" passes "+", though a save refuses it.
  texte(r, 3)->setText("7");
  ASSERT_TRUE(test::cliquer(r, "CommandPlus_0"));
  EXPECT_EQ(messages().journal.size(), 2u);
  ASSERT_TRUE(rotation());
  EXPECT_EQ(test::texteBoite(texte(rotation(), 3)), "Maïs");
}

TEST_F(Parcelles, AModificationKeepsTheCropTheCardHoldsEvenAfterAReloadEmptiedItsBox) {
  test::poserFiche(kListeParcelles, 1, parcelleExpl("Bois", "001", "Maïs ensilage", "7"));
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  test::activer(r);
  test::traiterEvenements();
  test::doubleCliquerCellule(r->grille(), 1);
  ASSERT_TRUE(r->enModification());
  EXPECT_EQ(texte(r, 5)->text(), "Maïs ensilage");
  EXPECT_TRUE(texte(r, 5)->isReadOnly());
  // Coming back from another window reloads: the boxes are empty, the parcel stays loaded in
  // modify mode. (A message box closed reloads nothing.)
  QWidget autre;
  // Activating another window and then the register again is what starts the reload; the events
  // must be processed before the boxes are seen empty.
  test::activer(&autre);
  test::activer(r);
  test::traiterEvenements();
  EXPECT_EQ(texte(r, 5)->text(), "");
  EXPECT_TRUE(r->enModification());
  EXPECT_EQ(r->numeroFiche(), 1);
  remplir(r, "Bois du haut", "002", "Nord", "8", "");
  enregistrer(r);
  // Built from the same helper as the stored card, so the expected bytes include the "garde"
  // reserve that has no box. The crop comes from the card too: its box was empty at the time of
  // the save.
  EnrTiers attendu = parcelleExpl("Bois du haut", "002", "Maïs ensilage", "8");
  attendu.Numero = 1;
  attendu.Nom = "Nord";
  attendu.Ville = "";
  attendu.Obs = "";
  EXPECT_EQ(test::slotFiche(kListeParcelles, 1), test::octetsFiche(attendu));
  EXPECT_EQ(test::octets(kListeParcelles.chemin), "1\r\n");
  EXPECT_FALSE(r->enModification());
  // After a modification the boxes are emptied, whereas after an addition they keep the parcel.
  EXPECT_EQ(texte(r, 0)->text(), "");
  EXPECT_TRUE(ui::estChargee("PropExplParc"));
}

TEST_F(Parcelles, ADeletionMarksTheSlotAndKeepsItsNumberAndCrop) {
  test::poserFiche(kListeParcelles, 1, parcelleExpl("Bois", "001", "Maïs", "7"));
  test::poserFiche(kListeParcelles, 2, parcelleExpl("Pré", "002", "Orge", "3"));
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  // Delete after a plain click: nothing.
  test::cliquerCellule(r->grille(), 2);
  // A plain click selects the row without loading its card, and Delete acts on the loaded card, so
  // no question is asked.
  test::touche(r->grille(), Qt::Key_Delete);
  EXPECT_TRUE(messages().journal.empty());
  test::doubleCliquerCellule(r->grille(), 2);
  // The first answer refuses: the row must stay, and the parcel stays loaded, so the second Delete
  // needs no new double-click.
  messages().reponses = {false};
  test::touche(r->grille(), Qt::Key_Delete);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal[0].titre, "Suppression d'un élément de la liste");
  EXPECT_EQ(r->grille()->lignes(), 3);
  messages().reponses = {true};
  test::touche(r->grille(), Qt::Key_Delete);
  // The crop "Orge" remains in the deleted slot while the other texts, reserve included, are
  // blanked. The count stays at 2, since the slot is still there.
  EXPECT_EQ(test::slotFiche(kListeParcelles, 2), octetsCarteExpl(2, "@@@", "", "", "Orge", "", "", ""));
  EXPECT_EQ(test::octets(kListeParcelles.chemin), "2\r\n");
  EXPECT_EQ(r->grille()->texte(1, 1), "Bois");
  EXPECT_EQ(r->grille()->lignes(), 2);
  // The next parcel takes the count plus one, never the freed number.
  remplir(r, "Neuve", "003", "", "1", "");
  enregistrer(r);
  EXPECT_EQ(test::octets(kListeParcelles.chemin), "3\r\n");
  // Seven bytes are the 2-byte number and the five letters of "Neuve".
  EXPECT_EQ(test::slotFiche(kListeParcelles, 3).substr(0, 7), test::Octets().e(3).t("Neuve", 5).str());
  // Deleting the last parcel closes the register.
  ASSERT_TRUE(rotation());
  // This window was opened by the save of "Neuve". It is unloaded so that the last deletions
  // concern the register alone.
  ui::decharger("PropExplParc_Cultures");
  // The row is looked up by card number at each pass, because the rows move when one is deleted.
  for (int n : {1, 3}) {
    test::doubleCliquerCellule(r->grille(), ligneDe(r->grille(), n));
    messages().reponses = {true};
    test::touche(r->grille(), Qt::Key_Backspace);
  }
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropExplParc"));
}

TEST_F(Parcelles, ARowWithoutParcelNamesNoRecord) {
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  const std::string avant = fichiersExpl(kListeParcelles);
  // In an empty register row 1 carries no card number, so the double-click must load nothing:
  // number 0 and no modify mode.
  test::doubleCliquerCellule(r->grille(), 1);
  EXPECT_FALSE(r->enModification());
  EXPECT_EQ(r->numeroFiche(), 0);
  // An answer is ready in case a question were asked; the empty journal then shows that none was.
  messages().reponses = {true};
  test::touche(r->grille(), Qt::Key_Delete);
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(fichiersExpl(kListeParcelles), avant);
}

TEST_F(Parcelles, AModificationClosesTheRegisterOnlyWhenALotWindowOpenedIt) {
  test::poserFiche(kListeParcelles, 1, parcelleExpl("Bois", "001", "Maïs", "7"));
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  test::doubleCliquerCellule(r->grille(), 1);
  enregistrer(r);
  EXPECT_TRUE(ui::estChargee("PropExplParc"));
  // The register's own name in FormAppelante is what a lot editor's "+" leaves there when it opens
  // this window.
  partage::FormAppelante = "PropExplParc";
  // A new parcel opens its crop rotation and leaves the register open.
  remplir(r, "Pré", "002", "", "3", "");
  enregistrer(r);
  EXPECT_TRUE(ui::estChargee("PropExplParc"));
  ASSERT_TRUE(rotation());
  // The double-click puts the register back in modify mode; this time the save closes it, where
  // the addition above left it open for the rotation.
  test::doubleCliquerCellule(r->grille(), 1);
  enregistrer(r);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropExplParc"));
  // The register closes without clearing the name: the lot editor still needs it when it comes
  // back, and clears it then.
  EXPECT_EQ(partage::FormAppelante, "PropExplParc");
  // The crop rotation stays open.
  EXPECT_TRUE(rotation());
}

TEST_F(Parcelles, AFullRegisterRefusesANewParcelAndWritesNothing) {
  test::poserFiche(kListeParcelles, 1, parcelleExpl("Bois", "001", "Maïs", "7"));
  // Setting the count to the highest number is enough to make the register full; the records
  // themselves need not exist.
  ASSERT_TRUE(ecrireCompteur(kListeParcelles, kNumeroMax));
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  const std::string avant = fichiersExpl(kListeParcelles);
  remplir(r, "Pré", "002", "", "3", "");
  enregistrer(r);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("plein"));
  EXPECT_EQ(fichiersExpl(kListeParcelles), avant);
  EXPECT_FALSE(rotation());
}

// --- The crop rotation --------------------------------------------------------------------------------

TEST_F(Parcelles, TheFarmsFirstCropIsRecordOneAndBecomesTheParcelsCrop) {
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  remplir(r, "Grand Pré", "012", "Route", "4.5", "");
  enregistrer(r);
  // Taken before the crop is saved, so that the comparison below can show which bytes of the card
  // the rotation changes.
  const std::string carte = test::slotFiche(kListeParcelles, 1);
  PropExplParc_Cultures* c = rotation();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->windowTitle(), "Trevane - Korvel - Rotation des cultures");
  // Its opening: the first crop of the list, today and yesterday; no previous crop.
  auto* combo = test::controle<QComboBox>(c, "Combo1");
  EXPECT_EQ(combo->currentText(), "Prairies naturelles (pâture)");
  EXPECT_EQ(combo->count(), 5);
  EXPECT_EQ(date(c, 2)->texte(), partage::DateDuJour);
  EXPECT_EQ(date(c, 1)->texte(), jourRelatif(-1));
  EXPECT_EQ(date(c, 0)->texte(), "__/__/____");
  EXPECT_FALSE(date(c, 0)->isEnabled());
  test::choisir(combo, "Maïs ensilage");
  // Only digits are typed; the mask puts in the slashes and gives 01/03/2024.
  test::saisir(date(c, 2), "01032024");
  test::controle<QTextEdit>(c, "RichTextBox_1")->setPlainText("semé tard");
  ASSERT_TRUE(test::cliquer(c, "Command1"));
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty());
  // The block "012" is stored here as the number 12. Yesterday's date, offered as the previous
  // end, goes nowhere because there is no earlier crop to end.
  EXPECT_EQ(test::enregistrement(std::string(kHistoriqueCultures.fichier), 1, 368),
            octetsCultureExpl(1, 1, 12, "Grand Pré", "4.5", "Maïs ensilage", "01/03/2024", "__/__/____", "semé tard"));
  EXPECT_EQ(test::octets(kHistoriqueCultures.chemin), "1\r\n");
  // The parcel changes in its crop only.
  std::string attendue = carte;
  // The crop field of the card, 40 bytes at offset 92, is the only part allowed to differ.
  attendue.replace(92, 40, test::Octets().t("Maïs ensilage", 40).str());
  EXPECT_EQ(test::slotFiche(kListeParcelles, 1), attendue);
  EXPECT_FALSE(rotation());
  // The register shows the new crop.
  EXPECT_EQ(r->grille()->texte(1, 4), "Maïs ensilage");
}

TEST_F(Parcelles, ANewCropEndsOnlyTheParcelsLatestEarlierCrop) {
  test::poserFiche(kListeParcelles, 1, parcelleExpl("Bois", "001", "Orge", "7"));
  test::poserFiche(kListeParcelles, 2, parcelleExpl("Pré", "005", "Maïs", "3"));
  test::poserFiche(kListeParcelles, 3, parcelleExpl("Vigne", "009", "", "1"));
  // Parcel 2 has records 1 and 3. Only 3, its latest, may receive an end date; record 1 has its
  // own, and record 4 is the last of the file but belongs to parcel 3.
  poserCultureExpl(1, 2, "Blé", "01/01/2020", "31/12/2020", "ancienne");
  poserCultureExpl(2, 1, "Orge", "01/01/2021", "__/__/____");
  poserCultureExpl(3, 2, "Maïs", "01/01/2021", "__/__/____", "semis\r\ndirect");
  poserCultureExpl(4, 3, "Luzerne", "01/06/2021", "__/__/____");
  // The empty entry at index 0 lets avant[n] stand for record n.
  const std::string avant[5] = {"", test::enregistrement(std::string(kHistoriqueCultures.fichier), 1, 368),
                                test::enregistrement(std::string(kHistoriqueCultures.fichier), 2, 368),
                                test::enregistrement(std::string(kHistoriqueCultures.fichier), 3, 368),
                                test::enregistrement(std::string(kHistoriqueCultures.fichier), 4, 368)};
  const std::string carte1 = test::slotFiche(kListeParcelles, 1), carte2 = test::slotFiche(kListeParcelles, 2),
                    carte3 = test::slotFiche(kListeParcelles, 3);
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  test::doubleCliquerCellule(r->grille(), ligneDe(r->grille(), 2));
  ASSERT_TRUE(test::cliquer(r, "CommandPlus_0"));
  PropExplParc_Cultures* c = rotation();
  ASSERT_TRUE(c);
  // The previous crop: the parcel's current crop, and the start and remark of its latest record.
  EXPECT_EQ(test::texteBoite(texte(c, 3)), "Maïs");
  // The start comes from record 3, not from record 1, which is older.
  EXPECT_EQ(date(c, 0)->texte(), "01/01/2021");
  auto* remarque = test::controle<QTextEdit>(c, "RichTextBox_0");
  // The stored \r\n shows as one line break in the box and must be stored as \r\n again when the
  // record is rewritten.
  EXPECT_EQ(remarque->toPlainText(), "semis\ndirect");
  EXPECT_TRUE(remarque->isReadOnly());
  // The register's choice changes after the hand-off: the save still acts on parcel 2.
  test::cliquerCellule(r->grille(), ligneDe(r->grille(), 1));
  // Text typed into the crop box is accepted even when it is not in the crop list.
  test::controle<QComboBox>(c, "Combo1")->setEditText("Sorgho fourrager");
  test::saisir(date(c, 1), "14022024");
  test::saisir(date(c, 2), "15022024");
  test::saisir(date(c, 3), "30092024");
  ASSERT_TRUE(test::cliquer(c, "Command1"));
  test::traiterEvenements();
  const std::string f(kHistoriqueCultures.fichier);
  // The count was 4, so the new crop is record 5. Its name, block and area come from the parcel as
  // handed over, not from the earlier records.
  EXPECT_EQ(test::enregistrement(f, 5, 368),
            octetsCultureExpl(5, 2, 5, "Pré", "3", "Sorgho fourrager", "15/02/2024", "30/09/2024", ""));
  EXPECT_EQ(test::octets(kHistoriqueCultures.chemin), "5\r\n");
  // Record 3 takes the end typed in date box 1 and keeps its own block 7 and name "P2". Its
  // reserves, set to 9 and "r" by the helper, are expected back as 0 and blank.
  EXPECT_EQ(test::enregistrement(f, 3, 368),
            octetsCultureExpl(3, 2, 7, "P2", "3", "Maïs", "01/01/2021", "14/02/2024", "semis\r\ndirect"));
  for (int n : {1, 2, 4}) EXPECT_EQ(test::enregistrement(f, n, 368), avant[n]) << n;
  std::string attendue = carte2;
  attendue.replace(92, 40, test::Octets().t("Sorgho fourrager", 40).str());
  EXPECT_EQ(test::slotFiche(kListeParcelles, 2), attendue);
  EXPECT_EQ(test::slotFiche(kListeParcelles, 1), carte1);
  EXPECT_EQ(test::slotFiche(kListeParcelles, 3), carte3);
  // The register shows the new crop once the window has closed.
  EXPECT_EQ(r->grille()->texte(ligneDe(r->grille(), 2), 4), "Sorgho fourrager");
}

TEST_F(Parcelles, ClosingTheCropRotationWithoutSavingWritesNothing) {
  test::poserFiche(kListeParcelles, 1, parcelleExpl("Bois", "001", "Orge", "7"));
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  test::doubleCliquerCellule(r->grille(), 1);
  ASSERT_TRUE(test::cliquer(r, "CommandPlus_0"));
  ASSERT_TRUE(rotation());
  // Both pairs of files are taken together, because a save would change the history and the
  // parcel's card.
  const std::string avant = fichiersExpl(kListeParcelles) + fichiersExpl(kHistoriqueCultures);
  rotation()->close();
  test::traiterEvenements();
  EXPECT_FALSE(rotation());
  EXPECT_EQ(fichiersExpl(kListeParcelles) + fichiersExpl(kHistoriqueCultures), avant);
  // Closing the farm window leaves an open crop rotation open.
  test::doubleCliquerCellule(r->grille(), 1);
  ASSERT_TRUE(test::cliquer(r, "CommandPlus_0"));
  ui::decharger("PropExpl");
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropExplParc"));
  EXPECT_TRUE(rotation());
}

TEST_F(Parcelles, AFullCropHistoryIsRefusedBeforeAnyWrite) {
  test::poserFiche(kListeParcelles, 1, parcelleExpl("Bois", "001", "Orge", "7"));
  // The history is full by its count alone. The check has to come before the first write, or a
  // record would be left without a number.
  ASSERT_TRUE(ecrireCompteur(kHistoriqueCultures, kNumeroMax));
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  test::doubleCliquerCellule(r->grille(), 1);
  ASSERT_TRUE(test::cliquer(r, "CommandPlus_0"));
  const std::string avant = fichiersExpl(kListeParcelles) + fichiersExpl(kHistoriqueCultures);
  ASSERT_TRUE(test::cliquer(rotation(), "Command1"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("plein"));
  EXPECT_EQ(fichiersExpl(kListeParcelles) + fichiersExpl(kHistoriqueCultures), avant);
  // The window stays open after the refusal, so what was entered is still there.
  EXPECT_TRUE(rotation());
}

TEST_F(Parcelles, ACropSaveStoppedHalfWaySaysWhatStaysAndCannotBeRepeated) {
  test::poserFiche(kListeParcelles, 1, parcelleExpl("Bois", "001", "Orge", "7"));
  poserCultureExpl(1, 1, "Orge", "01/01/2021", "__/__/____");
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  // Writes of the save: the new record, the count, the previous end, the parcel.
  struct Cas {
    // Which write fails decides the rest. At 1 or 2 the count is still 1, so a second try takes
    // number 2 again and the button stays on. At 3 or 4 the count is already 2: a second try would
    // add the crop again as record 3, so the button goes off.
    int ecriture;
    const char* fichier;
    const char* compte;
    bool bouton;
  } cas[] = {{1, "RotCultures.fic", "1\r\n", true},
             {2, "CourRotCultures.fic", "1\r\n", true},
             {3, "RotCultures.fic", "2\r\n", false},
             {4, "PropParcelles.fic", "2\r\n", false}};
  const std::string historique = test::octets(kHistoriqueCultures.fichier);
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.ecriture);
    // Each case starts from the history of one crop.
    test::poser(kHistoriqueCultures.fichier, historique);
    ASSERT_TRUE(ecrireCompteur(kHistoriqueCultures, 1));
    test::doubleCliquerCellule(r->grille(), 1);
    ASSERT_TRUE(test::cliquer(r, "CommandPlus_0"));
    PropExplParc_Cultures* c = rotation();
    ASSERT_TRUE(c);
    const std::string carte = test::slotFiche(kListeParcelles, 1);
    messages().journal.clear();
    // Set just before the click, because the setup above also writes to files, and put back to 0
    // just after, so that the next case can prepare its own.
    essai::echouerALEcriture(k.ecriture);
    ASSERT_TRUE(test::cliquer(c, "Command1"));
    essai::echouerALEcriture(0);
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_TRUE(messages().journal[0].texte.contains(k.fichier)) << messages().journal[0].texte.toStdString();
    EXPECT_EQ(test::octets(kHistoriqueCultures.chemin), k.compte);
    // The card is the last of the four writes, so it is unchanged whichever of them fails.
    EXPECT_EQ(test::slotFiche(kListeParcelles, 1), carte);
    EXPECT_EQ(test::controle<QPushButton>(c, "Command1")->isEnabled(), k.bouton);
    if (!k.bouton) {
      EXPECT_TRUE(messages().journal[0].texte.contains("La culture n° 2 est enregistrée"));
    }
    // Unloaded so that the next "+" opens a new window with its button on.
    ui::decharger("PropExplParc_Cultures");
  }
}

// --- The buildings register ---------------------------------------------------------------------------

TEST_F(Parcelles, ABuildingIsWrittenModifiedAndDeletedWithItsNumber) {
  PropExplBat* b = ouvrirBatiments();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->windowTitle(), "Trevane - Korvel - Sites &  Bâtiments d'élevage" + partage::SuffixeTitre);
  EXPECT_EQ(texte(b, 0)->text(), "FR");
  EXPECT_FALSE(texte(b, 1)->isVisible());
  texte(b, 0)->setText("FR12");
  texte(b, 2)->setText("Bergerie");
  texte(b, 3)->setText("paille");
  texte(b, 4)->setText("250.5");
  texte(b, 5)->setText("sud");
  test::controle<QTextEdit>(b, "RichText")->setPlainText("neuve");
  enregistrer(b);
  // A building uses the same card otherwise: the Site in Libelle, the building in Nom, and the
  // boxes 3, 4 and 5 in Adresse, CodePostal and Ville.
  EXPECT_EQ(test::slotFiche(kListeBatiments, 1), octetsCarteExpl(1, "FR12", "", "Bergerie", "paille", "250.5", "sud", "neuve"));
  EXPECT_EQ(test::octets(kListeBatiments.chemin), "1\r\n");
  EXPECT_EQ(texte(b, 0)->text(), "");
  // Saving at once the Site "FR" alone; a duplicate Site is kept.
  for (const char* site : {"FR", "FR12"}) {
    // Two more cards are added, the second with the Site of card 1: nothing compares Sites, so the
    // count goes from 1 to 3.
    texte(b, 0)->setText(site);
    enregistrer(b);
  }
  EXPECT_EQ(test::slotFiche(kListeBatiments, 2), octetsCarteExpl(2, "FR", "", "", "", "", "", ""));
  EXPECT_EQ(test::octets(kListeBatiments.chemin), "3\r\n");
  ui::Grille* g = b->grille();
  EXPECT_EQ(g->lignes(), 4);
  EXPECT_EQ(g->texte(0, 3), "Bâtiment/Place");
  EXPECT_EQ(g->largeurColonne(2), 0);
  // A modification keeps the number, the count and the hidden Ind. Site.
  EnrTiers ordre = lireFicheTiers(kListeBatiments, 1);
  // Written to the file behind the window's back, as the form hides this field. The double-click
  // below must therefore read the card from the file, and the save must keep "A7".
  ordre.Reference = "A7";
  ASSERT_TRUE(reecrireFicheTiers(kListeBatiments, 1, ordre));
  test::doubleCliquerCellule(g, ligneDe(g, 1));
  ASSERT_TRUE(b->enModification());
  EXPECT_EQ(texte(b, 1)->text(), "A7");
  texte(b, 2)->setText("Bergerie haute");
  enregistrer(b);
  EXPECT_EQ(test::slotFiche(kListeBatiments, 1),
            octetsCarteExpl(1, "FR12", "A7", "Bergerie haute", "paille", "250.5", "sud", "neuve"));
  EXPECT_EQ(test::octets(kListeBatiments.chemin), "3\r\n");
  // The deletion: "@@@", the number kept, every other field blank; the number is never given again.
  test::doubleCliquerCellule(g, ligneDe(g, 3));
  messages().reponses = {true};
  test::touche(g, Qt::Key_Delete);
  // Here Adresse is blanked with the rest, whereas a deleted parcel keeps it.
  EXPECT_EQ(test::slotFiche(kListeBatiments, 3), octetsCarteExpl(3, "@@@", "", "", "", "", "", ""));
  EXPECT_EQ(test::octets(kListeBatiments.chemin), "3\r\n");
  texte(b, 0)->setText("FR99");
  enregistrer(b);
  EXPECT_EQ(test::octets(kListeBatiments.chemin), "4\r\n");
  // Only the first four characters are compared, so blanks filling the field do not matter.
  EXPECT_EQ(lireFicheTiers(kListeBatiments, 4).Libelle.substr(0, 4), "FR99");
}

TEST_F(Parcelles, ARefusedBuildingWritesNothing) {
  PropExplBat* b = ouvrirBatiments();
  ASSERT_TRUE(b);
  const std::string avant = fichiersExpl(kListeBatiments);
  // The same three refusals as for a parcel's name: empty, blank, or starting with the mark of a
  // deleted card. The other boxes may stay empty, as the save of "FR" alone shows.
  for (const char* site : {"", "   ", "@@@FR"}) {
    messages().journal.clear();
    texte(b, 0)->setText(site);
    texte(b, 2)->setText("Bergerie");
    enregistrer(b);
    ASSERT_EQ(messages().journal.size(), 1u) << site;
    EXPECT_EQ(messages().journal[0].texte, "Veuillez compléter la fiche");
    EXPECT_EQ(messages().journal[0].titre, "Enregistrement");
  }
  EXPECT_EQ(fichiersExpl(kListeBatiments), avant);
  // A full register.
  ASSERT_TRUE(ecrireCompteur(kListeBatiments, kNumeroMax));
  // Taken again after the count was changed by hand, since the earlier copy would no longer match.
  const std::string plein = fichiersExpl(kListeBatiments);
  messages().journal.clear();
  texte(b, 0)->setText("FR1");
  enregistrer(b);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("plein"));
  EXPECT_EQ(fichiersExpl(kListeBatiments), plein);
}

TEST_F(Parcelles, ABuildingSaveClosesTheRegisterOnlyWhenALotWindowOpenedIt) {
  PropExplBat* b = ouvrirBatiments();
  ASSERT_TRUE(b);
  texte(b, 0)->setText("FR1");
  enregistrer(b);
  EXPECT_TRUE(ui::estChargee("PropExplBat"));
  partage::FormAppelante = "PropExplBat";
  // This is an addition, and it closes the register; for a parcel, an addition leaves it open and
  // a modification closes it.
  texte(b, 0)->setText("FR2");
  enregistrer(b);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropExplBat"));
  EXPECT_EQ(partage::FormAppelante, "PropExplBat");
  // Deleting the last building closes the register.
  partage::FormAppelante.clear();
  // The window was unloaded by the save above, so b must not be used again; e is the register
  // newly opened.
  auto* e = qobject_cast<PropExplBat*>(ui::afficher("PropExplBat"));
  ASSERT_TRUE(e);
  test::traiterEvenements();
  for (int n : {1, 2}) {
    test::doubleCliquerCellule(e->grille(), ligneDe(e->grille(), n));
    messages().reponses = {true};
    test::touche(e->grille(), Qt::Key_Delete);
  }
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropExplBat"));
}

TEST_F(Parcelles, TheFarmWindowItemsOpenBothRegisters) {
  QWidget* f = ouvrirExploitation();
  ASSERT_TRUE(f);
  for (const char* item : {"MenuAssol", "MenuBat"}) EXPECT_TRUE(test::action(f, item)->isEnabled()) << item;
  // The farm window has already loaded both registers, so they are unloaded first; otherwise the
  // items could seem to work without opening anything.
  ui::decharger("PropExplParc");
  ui::decharger("PropExplBat");
  ASSERT_TRUE(test::cliquer(f, "MenuAssol"));
  ASSERT_TRUE(test::cliquer(f, "MenuBat"));
  EXPECT_TRUE(ui::estChargee("PropExplParc"));
  EXPECT_TRUE(ui::estChargee("PropExplBat"));
}

TEST_F(Parcelles, TheLotEditorsPlusAddsABuildingAndComesBackWithIt) {
  test::poserFiche(kListeBatiments, 1, test::fiche("FR1"));
  QWidget* lots = ui::afficher("PropAnimLots");
  ASSERT_TRUE(lots);
  test::activer(lots);
  ASSERT_TRUE(test::cliquer(lots, "CommandPlus_1"));
  EXPECT_EQ(partage::FormAppelante, "PropExplBat");
  auto* b = qobject_cast<PropExplBat*>(ui::fenetre("PropExplBat"));
  ASSERT_TRUE(b);
  texte(b, 0)->setText("FR2");
  enregistrer(b);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropExplBat"));
  // Coming back to the lot editor refills its building list, which then holds FR1 and FR2, and
  // clears FormAppelante.
  test::activer(lots);
  auto* liste = test::controle<QComboBox>(lots, "Combo1_1");
  ASSERT_TRUE(liste);
  EXPECT_EQ(liste->count(), 2);
  EXPECT_EQ(liste->itemText(1), "FR2");
  EXPECT_EQ(partage::FormAppelante, "");
}

TEST_F(Parcelles, AnEmptyCropListAndAnEmptiedEndAreStoredAsEntered) {
  // With no crop in the list, the box has no first entry to offer and opens empty.
  ASSERT_TRUE(ecrireListe(chemins::Cultures, {}));
  test::poserFiche(kListeParcelles, 1, parcelleExpl("Bois", "001", "Orge", "7"));
  poserCultureExpl(1, 1, "Orge", "01/01/2021", "__/__/____");
  PropExplParc* r = ouvrir();
  ASSERT_TRUE(r);
  test::doubleCliquerCellule(r->grille(), 1);
  ASSERT_TRUE(test::cliquer(r, "CommandPlus_0"));
  PropExplParc_Cultures* c = rotation();
  ASSERT_TRUE(c);
  EXPECT_EQ(test::controle<QComboBox>(c, "Combo1")->currentText(), "");
  // Each calendar button brings the calendar over the other frame.
  auto* cadre = test::controle(c, "FrameCalendrier");
  ASSERT_TRUE(cadre);
  ASSERT_TRUE(test::cliquer(c, "CommandDate_1"));
  // 5400 / 15 is 360 and 840 / 15 is 56: the frame moves from one side to the other depending on
  // which date is being chosen.
  EXPECT_EQ(cadre->x(), 5400 / 15);
  ASSERT_TRUE(test::cliquer(c, "CommandDate_3"));
  EXPECT_EQ(cadre->x(), 840 / 15);
  // Empties the previous end, which the window had filled in, before the save.
  date(c, 1)->vider();
  ASSERT_TRUE(test::cliquer(c, "Command1"));
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty());
  const std::string f(kHistoriqueCultures.fichier);
  // Byte 106 is the end date of record 1: the emptied box is stored as the blank mask, leaving
  // that crop without an end. The new record's crop, at byte 56, is 40 blanks.
  EXPECT_EQ(test::enregistrement(f, 1, 368).substr(106, 10), "__/__/____");
  EXPECT_EQ(test::enregistrement(f, 2, 368).substr(56, 40), std::string(40, ' '));
  // The empty crop also reaches the card, where it replaces "Orge".
  EXPECT_EQ(test::slotFiche(kListeParcelles, 1).substr(92, 40), std::string(40, ' '));
}

}  // namespace
}  // namespace korvel
