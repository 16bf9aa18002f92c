// The two sheets that correct a saved health intervention, driven offscreen on small farms: the
// loading (boxes, caption, kind options and lists, the lines of the prescription listed once or
// every copy), the correction with the exact bytes it writes (the record, the agenda entries
// cancelled and planned again, the health state, the agenda count), the deletion of a line, the
// refusals and the intervention numbers that name no record.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "ActesAgenda.h"
#include "BoiteMasquee.h"
#include "ChampsBruts.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Dispositions.h"
#include "EffacementEnregistrement.h"
#include "EnrAgenda.h"
#include "EnrEtat.h"
#include "EssaiBoites.h"
#include "EssaiSanitaire.h"
#include "Ecrans.h"
#include "Lisibilite.h"
#include "Ferme.h"
#include "FeuilleIntervention.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "InterventionsSanitaires.h"
#include "LignesOrdonnance.h"
#include "Listes.h"
#include "Conversions.h"
#include "OctetsAttendus.h"
#include "ReproInterventionsCons.h"
#include "SanitaireInterventionsCons.h"

namespace korvel {
namespace {

using sanitaire::FeuilleInterventionCons;
using sanitaire::Repro_Interventions_Cons;
using sanitaire::Sanitaire_Interventions_Cons;

// The records in these files have fixed lengths, which the tests use to cut out single records:
// 788 bytes for Medic.fic, 746 for OrdoMedic.fic, 274 for Agenda.fic and 246 for Etat.fic. Record
// numbers start at 1, so record n begins at (n - 1) times the length.
const char* const kMedicCons = "\\Sanitaire\\Medic.fic";
const char* const kOrdoCons = "\\Sanitaire\\OrdoMedic.fic";
const char* const kAgendaCons = "\\Agendas\\Agenda.fic";
const char* const kEtatCons = "\\Identite\\Etat.fic";

// A window of a later issue, registered for the time of one test.
class FeuilleTemoinCons : public ui::Feuille {};
// Registers a blank sheet under the name in the constructor and withdraws it in the destructor, so
// the name is released even when an ASSERT leaves the test early. The tests can then see whether a
// neighbouring sheet was opened or unloaded without needing the real one.
struct TemoinCons {
  QString nom;
  explicit TemoinCons(const QString& n) : nom(n) { ui::enregistrerFenetre(n, [] { return new FeuilleTemoinCons; }); }
  ~TemoinCons() { ui::retirerFenetre(nom); }
};

// Filled by position with brace lists, so the order of the fields is part of every call. Trailing
// fields that are left out stay empty strings: {"ORD2", "Oxytocine", "1", ""} has no date and no
// withdrawal at all.
struct LigneCons {
  std::string ordonnance, nom, quantite, fin;
  // The end date stands before the start date in the list: "13/03/2010", "10/03/2010",
  // "20/03/2010" means end, start, reminder. The milk withdrawal, the meat withdrawal and the
  // milkings then follow.
  std::string debut, rappel, lait, viande, traites;
};

// Base of the tests that need files on disk. Its static helpers add records and return their
// numbers, and the tests use those numbers to open sheets and to find the bytes again.
class InterventionsCons : public test::EssaiSanitaire {
 protected:
  InterventionsCons() {
    test::ajouterCarte(compteurs::TiersSanit, "Dr Martin");
    // The "@@@" at the start marks a deleted card. The contact list of the sheets must leave it
    // out, which gives two entries where three cards were written.
    test::ajouterCarte(compteurs::TiersSanit, "@@@ Ancien");
    test::ajouterCarte(compteurs::TiersSanit, "Labo Ouest");
  }

  // Ewe `numero` with her state record (a state already under another treatment).
  static int brebis(const std::string& numero) {
    // The state record is written under the animal's own number, so animal 1 has state record 1.
    // The old treatment values differ from anything a save writes here, which makes both an
    // overwrite and an untouched record visible.
    const int n = test::ajouterAnimal(test::brebisVierge(numero));
    EnrEtat e = EnrEtat::disposition().vierge();
    e.Sanitaire = "Ancien soin";
    e.DebutSanitaire = "01/01/2010";
    e.FinSanitaire = "05/01/2010";
    test::ecrireEtat(n, e);
    return n;
  }

  // Every intervention gets the same date, 10/03/2010, and the same texts. Only the animal, the
  // kind, the prescription number and the object vary, so the expected titles and bytes can be
  // written out in full.
  static int intervention(int animal, const std::string& numero, int type, const std::string& ordonnance,
                          const std::string& objet = "Mammite") {
    EnrMedic e = test::interventionVierge(animal, numero, "10/03/2010", objet);
    e.Bande = 7;
    e.Nom = "Noiraude";
    e.Lot = "L1";
    // Kind 0 checks "Option1" on the health sheet, 1 checks "Option2" and 2 checks "Option3".
    e.TypeInter = static_cast<std::int16_t>(type);
    e.Intervenant = "Dr Martin";
    e.NumOrdonnance = ordonnance;
    e.Cout = "45.5";
    e.Analyses = "Culture";
    e.Observation = "Suivi";
    return test::ajouterIntervention(e);
  }

  // Returns the number of the line added. The unit, the frequency and the remarks are the same for
  // every line, so two lines differ only by what the caller passes.
  static int ligneOrdo(const LigneCons& l) {
    EnrOrdo o = test::ligneOrdonnanceVierge(l.ordonnance, l.nom);
    // A line without a name gets no active ingredient either, but it still carries the unit, the
    // frequency and the remarks. The "empty line" of the loading tests is therefore not a blank
    // record.
    o.MatiereActive = l.nom.empty() ? "" : "Amoxicilline";
    o.Quantite = l.quantite;
    o.Unite = "ml";
    o.Par = "10 kg";
    o.FoisParJour = "2";
    o.Jours = "3";
    o.DebutTraitement = l.debut;
    o.FinTraitement = l.fin;
    o.DateRappel = l.rappel;
    o.RemanenceLait = l.lait;
    o.RemanenceViande = l.viande;
    o.TraitesEliminees = l.traites;
    o.Observations = "Matin et soir";
    return test::ajouterLigneOrdonnance(o);
  }

  // The sheet takes its intervention from the shared current number, so the number must be set
  // before the window is shown. The result is null when no sheet is shown or when it is of another
  // type; tests of refused numbers rely on that.
  template <class T>
  static T* ouvrirCons(const QString& nom, int numero) {
    partage::NumMedicCourant = static_cast<std::int16_t>(numero);
    return dynamic_cast<T*>(ui::afficher(nom));
  }
  static Sanitaire_Interventions_Cons* ouvrirSanitaire(int numero) {
    return ouvrirCons<Sanitaire_Interventions_Cons>(sanitaire::kInterventionsCons, numero);
  }
  static Repro_Interventions_Cons* ouvrirRepro(int numero) {
    return ouvrirCons<Repro_Interventions_Cons>(sanitaire::kReproInterventionsCons, numero);
  }

  static std::vector<int> numerosLignes(FeuilleInterventionCons* f) { return numeros(f->grille()); }

  // The bytes of every data file a save may touch.
  static std::vector<std::string> fichiers() {
    std::vector<std::string> f;
    // The order matters to callers: index 2 is the agenda and index 3 the health state, and the
    // last tests compare avant[2] and avant[3] alone. Add new paths at the end.
    for (const char* p : {kMedicCons, kOrdoCons, kAgendaCons, kEtatCons, "\\Agendas\\CourAgenda.fic",
                          "\\Sanitaire\\CourMedic.fic", "\\Sanitaire\\CourOrdo.fic"})
      f.push_back(test::octets(p));
    return f;
  }

  static EnrAgenda entree(int n) { return FichierEnregistrements<EnrAgenda>(kAgendaCons).lire(n); }
};

// --- Loading ----------------------------------------------------------------------------------------

// The lines of one prescription number: copies for other animals, the same medicine with another end
// or quantity, an empty line, another intervention's line of the same number, deleted lines, and
// numbers that differ.
class LignesDuNumero : public InterventionsCons {
 protected:
  void SetUp() override {
    brebis("FR4000000001");
    intervention(1, "FR4000000001", 1, "ORD1");
    ligneOrdo({"ORD1", "Amoxi", "2", "12/03/2010"});    // 1: shown
    ligneOrdo({"ORD1", "Amoxi", "2", "12/03/2010"});    // 2: the copy saved for a second animal
    ligneOrdo({"ORD1", "Amoxi", "2", "13/03/2010"});    // 3: another end
    ligneOrdo({"ORD1", "Amoxi", "3", "12/03/2010"});    // 4: another quantity
    ligneOrdo({"ORD1", "", "", ""});                    // 5: an empty line
    ligneOrdo({"ORD2", "Oxytocine", "1", ""});          // 6: another number
    ligneOrdo({"  ORD1", "Pommade", "1", ""});          // 7: another intervention's line, the same number
    ligneOrdo({"ORD1", "Vaccin", "1", ""});             // 8: deleted below
    ligneOrdo({"ord1", "Vaccin", "1", ""});             // 9: small letters
    ligneOrdo({"ORD1", "Amoxi", "3", "12/03/2010"});    // 10: a copy of line 4
    // Deleted after all the lines are added, so the numbers 1 to 10 noted beside them hold. The
    // slot stays in the file and the lines after it keep their numbers.
    ASSERT_TRUE(supprimerLigneOrdonnance(8));
  }
};

TEST_F(LignesDuNumero, TheHealthSheetListsEachLineOnceTheReproductionSheetEveryCopy) {
  // A line written past the count is no line of any intervention.
  EXPECT_EQ(ligneOrdo({"ORD1", "Ecrite", "1", ""}), 11);
  // The line above was appended as number 11. Setting the count back to 10 leaves its bytes in the
  // file but outside the range that is listed.
  EXPECT_TRUE(ecrireCompteur(compteurs::Ordo, 10));
  struct Cas {
    bool uneFois;
    std::vector<int> attendus;
  };
  for (const Cas& c : {Cas{true, {1, 3, 4, 7}}, Cas{false, {1, 2, 3, 4, 5, 7, 10}}}) {
    std::vector<int> vus;
    for (const auto& l : lignesOrdonnance("ORD1", c.uneFois)) vus.push_back(l.numero);
    EXPECT_EQ(vus, c.attendus) << c.uneFois;
  }
  std::vector<int> vides;
  // Interventions saved without a prescription number ask for the empty number, so a match here
  // would attach stray lines to all of them.
  for (const auto& l : lignesOrdonnance("", false)) vides.push_back(l.numero);
  EXPECT_TRUE(vides.empty()) << "no line has an empty number; a deleted slot is none";

  auto* s = ouvrirSanitaire(1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(numerosLignes(s), (std::vector<int>{1, 3, 4, 7}));
  auto* r = ouvrirRepro(1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(numerosLignes(r), (std::vector<int>{1, 2, 3, 4, 5, 7, 10}));
  // Each row names the line it shows.
  for (FeuilleInterventionCons* f :
       {static_cast<FeuilleInterventionCons*>(s), static_cast<FeuilleInterventionCons*>(r)}) {
    std::vector<int> nommees;
    // Row 0 holds the column titles, so the lines start at row 1.
    for (int l = 1; l < f->grille()->lignes(); ++l) nommees.push_back(f->grille()->numero(l));
    EXPECT_EQ(nommees, numerosLignes(f)) << f->objectName().toStdString();
  }
}

TEST_F(LignesDuNumero, TheBoxesCaptionListsAndCellsOfTheHealthSheet) {
  auto* s = ouvrirSanitaire(1);
  ASSERT_NE(s, nullptr);
  // Opening the sheet leaves no prescription line chosen; a click on a row sets this number.
  EXPECT_EQ(partage::NumOrdoCourant, 0);
  EXPECT_EQ(s->windowTitle(),
            "Trevane - Korvel - Sanitaire_Interventions (Consultation)  Animal : FR4000000001  7  Noiraude  Lot : L1");
  EXPECT_EQ(test::texteBoite(test::controle(s, "MaskEdBoxDate_0")), "10/03/2010");
  EXPECT_TRUE(test::controle<QRadioButton>(s, "Option2")->isChecked());
  // The caption set at loading begins with a blank and has blanks on both sides of the dash. A
  // click on the option writes "Affection -Intervention" instead, and both texts are compared
  // exactly.
  EXPECT_EQ(test::texteBoite(test::controle(s, "Label1")), " Affection - Intervention");
  EXPECT_EQ(test::texteBoite(test::controle(s, "Combo1_0")), "Dr Martin");
  EXPECT_EQ(test::texteBoite(test::controle(s, "Combo1_1")), "Mammite");
  EXPECT_EQ(test::texteBoite(test::controle(s, "Text_0")), "ORD1");
  EXPECT_EQ(test::texteBoite(test::controle(s, "TextNb_1")), "45.5");
  EXPECT_EQ(test::texteBoite(test::controle(s, "RichTextBox_0")), "Culture");
  EXPECT_EQ(test::texteBoite(test::controle(s, "RichTextBox_1")), "Suivi");
  // Backspace or Delete in the prescription number empties it whole; the grid stays as loaded.
  test::touche(test::controle(s, "Text_0"), Qt::Key_Backspace);
  EXPECT_EQ(test::texteBoite(test::controle(s, "Text_0")), "");
  test::controle<QLineEdit>(s, "Text_0")->setText("ORD1");

  auto* contacts = test::controle<QComboBox>(s, "Combo1_0");
  ASSERT_EQ(contacts->count(), 2) << "the deleted contact is left out";
  EXPECT_EQ(contacts->itemText(1), "Labo Ouest");
  auto* objets = test::controle<QComboBox>(s, "Combo1_1");
  // The intervention has kind 1, so the object box offers the affections; kind 0 gets the
  // prophylaxis list.
  const auto affections = lireListe(chemins::Affections);
  ASSERT_EQ(objets->count(), static_cast<int>(affections.size()));
  EXPECT_EQ(objets->itemText(0), q(affections[0].Libelle)) << "labels as stored, blanks included";

  ui::Grille* g = s->grille();
  EXPECT_EQ(ligne(g, 0), (QStringList{"", "Nom du produit", "Matière active", "Début", "Fin", "Rappel", "Posologie", "Lait",
                                      "Traites", "Viande", "Observation"}));
  // The dosage cell is put together from five fields: quantity 2, unit ml, per 10 kg, 2 times a
  // day, 3 days. The two blanks before the 3 belong to the expected text.
  EXPECT_EQ(ligne(g, 1), (QStringList{"1", "Amoxi", "Amoxicilline", "", "12/03/2010", "", "2 ml /10 kg 2 fois/jr pdt  3 jrs",
                                      "", "", "", "Matin et soir"}));
  // Column 0 has no width but still holds the record number of the line. Deleting and clicking
  // depend on it, so it must be hidden and not dropped.
  EXPECT_EQ(g->largeurColonne(0), 0);
  // A column is at least as wide as its title, whatever the fixed width, so that the title can be
  // read with any font.
  EXPECT_EQ(g->largeurColonne(8), std::max(500, ui::largeurTitre(*g, "Traites")));
  EXPECT_EQ(g->largeurColonne(9), std::max(600, ui::largeurTitre(*g, "Viande")));
  // Four lines fill rows 1 to 4 under the titles, and column 10 is the last of the eleven.
  EXPECT_EQ(g->ligne(), 4) << "the last row filled is current";
  EXPECT_EQ(g->colonne(), 10);
}

TEST_F(InterventionsCons, KindOptionsAndTheirLists) {
  brebis("FR4000000001");
  const int prophylaxie = intervention(1, "FR4000000001", 0, "", "Vaccin");
  const int repro = intervention(1, "FR4000000001", 2, "");
  auto* s = ouvrirSanitaire(prophylaxie);
  ASSERT_NE(s, nullptr);
  auto* objets = test::controle<QComboBox>(s, "Combo1_1");
  EXPECT_TRUE(test::controle<QRadioButton>(s, "Option1")->isChecked());
  EXPECT_EQ(test::texteBoite(test::controle(s, "Label1")), "Prophylaxies, Vaccinations");
  EXPECT_EQ(objets->itemText(0), q(lireListe(chemins::Prophylaxie)[0].Libelle));
  EXPECT_EQ(objets->currentText(), "Vaccin");
  // The prescription number is empty, so no line is listed, yet the grid keeps one blank row under
  // its titles. Code that walks the rows must expect a row without a number.
  EXPECT_EQ(s->grille()->lignes(), 2) << "the titles and one empty row";

  // "Affection - Intervention" empties the object and lists the affections; "Reproduction" changes
  // nothing.
  test::controle<QRadioButton>(s, "Option2")->click();
  EXPECT_EQ(test::texteBoite(test::controle(s, "Label1")), "Affection -Intervention");
  EXPECT_EQ(objets->currentText(), "");
  EXPECT_EQ(objets->itemText(0), q(lireListe(chemins::Affections)[0].Libelle));
  // A text typed by hand shows that the click on "Option3" keeps the object, where the click on
  // "Option2" has just emptied it.
  objets->setEditText("Piétin");
  test::controle<QRadioButton>(s, "Option3")->click();
  EXPECT_EQ(objets->currentText(), "Piétin");
  EXPECT_EQ(test::texteBoite(test::controle(s, "Label1")), "Affection -Intervention");

  // Unloaded first, so that the second opening loads the other record into a new sheet.
  ui::decharger(sanitaire::kInterventionsCons);
  s = ouvrirSanitaire(repro);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(test::controle<QRadioButton>(s, "Option3")->isChecked());
  EXPECT_EQ(test::texteBoite(test::controle(s, "Label1")), " Affection - Intervention");
}

TEST_F(InterventionsCons, ANumberNamingNoInterventionShowsNoSheetAndReadsNothing) {
  brebis("FR4000000001");
  intervention(1, "FR4000000001", 1, "");
  const int effacee = intervention(1, "FR4000000001", 1, "");
  ASSERT_TRUE(effacerIntervention(effacee));
  const auto avant = fichiers();
  // Each value fails in its own way: 0 is below the first record, effacee is deleted, 3 is one
  // past the two records written, 32767 is the greatest 16-bit number and -2 is negative. The
  // refusal is silent: no sheet, no message and no byte changed.
  for (int n : {0, effacee, 3, 32767, -2}) {
    EXPECT_EQ(ouvrirSanitaire(n), nullptr) << n;
    EXPECT_FALSE(ui::estChargee(sanitaire::kInterventionsCons)) << n;
    EXPECT_EQ(ouvrirRepro(n), nullptr) << n;
    EXPECT_FALSE(ui::estChargee(sanitaire::kReproInterventionsCons)) << n;
  }
  EXPECT_EQ(fichiers(), avant);
  EXPECT_TRUE(messages().journal.empty());
}

// --- The correction ---------------------------------------------------------------------------------

class Correction : public InterventionsCons {
 protected:
  void SetUp() override {
    brebis("FR4000000001");
    brebis("FR4000000002");
    numero_ = intervention(1, "FR4000000001", 1, "ORD1");
    autre_ = intervention(2, "FR4000000002", 1, "ORD1");
    // One line saved for both animals, and a second line.
    ligneOrdo({"ORD1", "Amoxi", "2", "13/03/2010", "10/03/2010", "20/03/2010", "3", "5", "6"});
    ligneOrdo({"ORD1", "Amoxi", "2", "13/03/2010", "10/03/2010", "20/03/2010", "3", "5", "6"});
    ligneOrdo({"ORD1", "Pommade", "1", "", "", "", "", "8", ""});
    // The entries of an earlier save (act numero_), and entries that are no one's business here.
    anciennes_ = {test::ajouterEntreeAgenda("20/03/2010", "Sanitaire", "Rappel", "FR4000000001 7", "L1", "Suivi"),
                  test::ajouterEntreeAgenda("14/03/2010", "Sanitaire", "Rémanence", "FR4000000001 7", "L1", "Suivi")};
    // The entries are added without an act number, so each is read back, given the number and
    // written again in place. The act number is what ties an entry to the intervention that
    // planned it.
    for (int n : anciennes_) {
      EnrAgenda e = entree(n);
      e.NumActe = static_cast<std::int16_t>(numero_);
      ASSERT_TRUE(FichierEnregistrements<EnrAgenda>(kAgendaCons).ecrire(n, e));
    }
    // The second one written by an earlier program: zero bytes in its observation.
    std::string slot = test::enregistrement(kAgendaCons, anciennes_[1], 274);
    // The observation fills the last 120 of the 274 bytes: 2 for the number, 10 for the date, 20
    // for the kind, 2 for the act and three texts of 40 come before it, which makes 154. The
    // cancellation must carry these zeros through unchanged.
    slot.replace(154, 120, std::string(120, '\0'));
    ASSERT_TRUE(FichierEnregistrements<EnrAgenda>(kAgendaCons).ecrireOctets(anciennes_[1], slot));
    // Two near misses for the cancellation. Entry 3 has the kind "Sanitaire" but belongs to the
    // other act; entry 4 has the act number but the kind "Repro". An entry may be cancelled only
    // when both match.
    autres_ = {test::ajouterEntreeAgenda("20/03/2010", "Sanitaire", "Rendez-vous", "FR4000000001"),
               test::ajouterEntreeAgenda("20/03/2010", "Repro", "Echographie", "FR4000000001")};
    EnrAgenda repro = entree(autres_[1]);
    repro.NumActe = static_cast<std::int16_t>(numero_);
    ASSERT_TRUE(FichierEnregistrements<EnrAgenda>(kAgendaCons).ecrire(autres_[1], repro));
    EnrAgenda autreActe = entree(autres_[0]);
    autreActe.NumActe = static_cast<std::int16_t>(autre_);
    ASSERT_TRUE(FichierEnregistrements<EnrAgenda>(kAgendaCons).ecrire(autres_[0], autreActe));
  }

  static std::string octetsMedic(int n, const std::string& objet, const std::string& ordonnance,
                                 const std::string& debut, const std::string& fin, const std::string& rappel,
                                 const std::string& lait, const std::string& viande, const std::string& traites,
                                 const std::string& observation = "Suivi corrigé") {
    // The full 788-byte record as it must be after corriger(). The contact "Labo Ouest", the cost
    // "50" and the default observation come from that helper; the animal, the band, the name, the
    // lot and the analyses are those loaded. The kind is the two bytes at 116, after 2 + 2 + 20 +
    // 2 + 40 + 40 + 10.
    return test::Octets()
        .e(n).e(1).t("FR4000000001", 20).e(7).t("Noiraude", 40).t("L1", 40).t("10/03/2010", 10).e(1)
        .t("Labo Ouest", 40).t(objet, 40).t(ordonnance, 20).t("50", 10).t("Culture", 200).t(observation, 200)
        .t(debut, 10).t(fin, 10).t(rappel, 10).t(lait, 10).t(viande, 10).t(traites, 10)
        .t("", 40).t("", 40).t("", 10).t("", 10).str();
  }

  // Changes three fields and saves. It does not check that the save succeeded, so the caller must
  // look at the messages or the files. An ASSERT that fails in here leaves this helper only, not
  // the test that called it.
  void corriger(Sanitaire_Interventions_Cons* s) {
    test::controle<QComboBox>(s, "Combo1_0")->setEditText("Labo Ouest");
    test::controle<QLineEdit>(s, "TextNb_1")->setText("50");
    test::controle<QTextEdit>(s, "RichTextBox_1")->setPlainText("Suivi corrigé");
    ASSERT_TRUE(test::cliquer(s, "Command1"));
    // Runs the pending events, so that whatever the save leaves to the event loop is done before
    // the caller looks at the windows.
    test::traiterEvenements();
  }

  int numero_ = 0, autre_ = 0;
  // Agenda entries 1 and 2, which a save must cancel, and entries 3 and 4, which it must leave
  // alone.
  std::vector<int> anciennes_, autres_;
};

TEST_F(Correction, RewritesTheRecordReplansTheAgendaAndTheHealthState) {
  // Opened from the register's row (the newest record first: row 2), whose selection then moves to
  // the other animal's intervention.
  sanitaire::Sanitaire* f = ouvrir();
  // Copies taken before the save of everything that must come out unchanged, along with the
  // records that may change in only some of their bytes.
  const auto autresMedic = test::enregistrement(kMedicCons, autre_, 788);
  const auto lignesAvant = test::octets(kOrdoCons);
  const auto etatAutre = test::enregistrement(kEtatCons, 2, 246);
  std::vector<std::string> agendaAvant;
  // Entry n is kept at index n - 1, so agendaAvant[2] is entry 3, which is autres_[0].
  for (int n = 1; n <= 4; ++n) agendaAvant.push_back(test::enregistrement(kAgendaCons, n, 274));
  const auto etatAvant = test::enregistrement(kEtatCons, 1, 246);

  ASSERT_EQ(f->grille1()->texte(2, 0), QString::number(numero_));
  // The double click chooses the row and the floating menu is then hidden, because its item is
  // triggered by name below.
  emit f->grille1()->doubleClic(2, 2);
  f->menuFlot()->hide();
  ASSERT_TRUE(test::action(f, "MenuFlotFiche")->isEnabled());
  ASSERT_TRUE(test::cliquer(f, "MenuFlotFiche"));
  auto* s = dynamic_cast<Sanitaire_Interventions_Cons*>(ui::fenetre(sanitaire::kInterventionsCons));
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isVisible());
  EXPECT_TRUE(test::legendesCoupees(s).isEmpty()) << test::legendesCoupees(s).join("|").toStdString();
  EXPECT_TRUE(test::horsEcran(s, test::kEcranPetit).isEmpty());
  EXPECT_EQ(numerosLignes(s), (std::vector<int>{1, 3}));
  // With the sheet open, both the register's selection and the shared number now point to the
  // other intervention. The save must still write the record it loaded; if it read the shared
  // number again, it would overwrite the other animal's record.
  f->grille1()->setLigne(1);
  partage::NumMedicCourant = static_cast<std::int16_t>(autre_);
  corriger(s);
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
  EXPECT_FALSE(ui::estChargee(sanitaire::kInterventionsCons));

  // The record: the identity as loaded, the sheet's fields, the summary of the two lines (the
  // greatest withdrawals, the first line's texts on equal values).
  EXPECT_EQ(test::enregistrement(kMedicCons, numero_, 788),
            octetsMedic(numero_, "Mammite", "ORD1", "10/03/2010", "13/03/2010", "Oui", "3", "8", "6"));
  EXPECT_EQ(test::enregistrement(kMedicCons, autre_, 788), autresMedic);
  EXPECT_EQ(test::octets(kOrdoCons), lignesAvant);
  // The count of interventions stays at 2: a correction rewrites its slot and adds no record.
  EXPECT_EQ(lireCompteur(compteurs::Medic), 2);

  // The earlier entries cancelled: only Genre (bytes 12 to 31) changes; the others untouched.
  for (std::size_t k = 0; k < 2; ++k) {
    std::string attendu = agendaAvant[k];
    // The mark is padded with blanks to the full 20 bytes, so nothing of "Sanitaire" remains. The
    // record keeps its slot, and the entries after it keep their numbers.
    attendu.replace(12, 20, test::Octets().t("@@@", 20).str());
    EXPECT_EQ(test::enregistrement(kAgendaCons, anciennes_[k], 274), attendu) << k;
  }
  EXPECT_EQ(test::enregistrement(kAgendaCons, autres_[0], 274), agendaAvant[2]);
  EXPECT_EQ(test::enregistrement(kAgendaCons, autres_[1], 274), agendaAvant[3]);

  // The new entries after them: the reminder, the treatment days of the last line (none: it has no
  // dates), the withdrawal days of the line whose withdrawal ends last.
  const std::vector<std::pair<std::string, std::string>> attendues = {
      {"20/03/2010", "Rappel"}, {"14/03/2010", "Rémanence"}, {"15/03/2010", "Rémanence"}, {"16/03/2010", "Rémanence"}};
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 4 + static_cast<int>(attendues.size()));
  for (std::size_t k = 0; k < attendues.size(); ++k) {
    // New entries are appended and do not reuse the cancelled slots, so the first one is number 5.
    const int n = 5 + static_cast<int>(k);
    EXPECT_EQ(test::enregistrement(kAgendaCons, n, 274), test::Octets()
                                                             .e(n).t(attendues[k].first, 10).t("Sanitaire", 20).e(numero_)
                                                             .t(attendues[k].second, 40).t("FR4000000001 7", 40).t("L1", 40)
                                                             .t("Suivi corrigé", 120).str())
        << k;
  }

  // The health state: the affection, the intervention date and the last withdrawal day.
  const EnrEtat etat = FichierEnregistrements<EnrEtat>(kEtatCons).lire(1);
  EXPECT_EQ(etat.Sanitaire, "Mammite");
  EXPECT_EQ(etat.DebutSanitaire, "10/03/2010");
  EXPECT_EQ(etat.FinSanitaire, "16/03/2010");
  const auto apres = test::enregistrement(kEtatCons, 1, 246);
  // The place of the field is looked up in the layout. The 60 bytes from there hold the affection
  // and its two dates, the only part of the state record a save may change.
  const auto& c = champ<EnrEtat>("Sanitaire");
  const std::size_t debut = static_cast<std::size_t>(c.position), fin = debut + 60;
  EXPECT_EQ(apres.substr(0, debut), etatAvant.substr(0, debut));
  EXPECT_EQ(apres.substr(fin), etatAvant.substr(fin)) << "every other field as read";
  EXPECT_EQ(test::enregistrement(kEtatCons, 2, 246), etatAutre);
}

TEST_F(Correction, ASecondSaveLeavesOneLiveSetOfEntries) {
  // Each turn opens the sheet afresh, because a successful save closes it. The first save adds
  // entries 5 to 8; the second cancels those and adds 9 to 12, so a corrected intervention never
  // has its days planned twice.
  for (int k = 0; k < 2; ++k) {
    auto* s = ouvrirSanitaire(numero_);
    ASSERT_NE(s, nullptr);
    corriger(s);
  }
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 12);
  EXPECT_EQ(entreesAgendaDeActe("Sanitaire", numero_), (std::vector<int>{9, 10, 11, 12}));
  for (int n = 5; n <= 8; ++n) EXPECT_EQ(rogner(entree(n).Genre), "@@@") << n;
  EXPECT_EQ(rogner(entree(autres_[0]).Genre), "Sanitaire");
}

TEST_F(Correction, ASaveWithNoLineWritesTheDateAsStartAndEndAndNoEntry) {
  // An intervention without prescription number: no saved line carries an empty number.
  const int sans = intervention(1, "FR4000000001", 1, "");
  // Entry 5, tied to the intervention without lines just below, stands for what an earlier save
  // had planned when there was still a treatment.
  const int ancienne = test::ajouterEntreeAgenda("12/03/2010", "Sanitaire", "Traitement", "FR4000000001 7");
  EnrAgenda e = entree(ancienne);
  e.NumActe = static_cast<std::int16_t>(sans);
  ASSERT_TRUE(FichierEnregistrements<EnrAgenda>(kAgendaCons).ecrire(ancienne, e));
  auto* s = ouvrirSanitaire(sans);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->grille()->lignes(), 2);
  EXPECT_EQ(s->grille()->texte(1, 0), "");
  // Only the size of the agenda is compared, since the cancellation changes bytes inside entry 5.
  // The count and the health state must stay the same to the byte.
  const auto taille = test::octets(kAgendaCons).size();
  const auto etat = test::octets(kEtatCons);
  const auto compte = test::octets("\\Agendas\\CourAgenda.fic");
  corriger(s);
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(test::enregistrement(kMedicCons, sans, 788),
            octetsMedic(sans, "Mammite", "", "10/03/2010", "10/03/2010", "Non", "", "", ""));
  // The entry of an earlier save is cancelled all the same: nothing is planned any longer.
  EXPECT_EQ(rogner(entree(ancienne).Genre), "@@@");
  EXPECT_EQ(test::octets(kAgendaCons).size(), taille);
  EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), compte);
  EXPECT_EQ(test::octets(kEtatCons), etat);
}

// Each case spoils a fresh sheet in one way and expects a single message, no change in any file
// and the sheet still open, so that what was typed is not lost.
TEST_F(Correction, RefusalsWriteNothingAndKeepTheSheet) {
  struct Cas {
    const char* nom;
    std::function<void(Sanitaire_Interventions_Cons*)> preparer;
    QString message;
  };
  const std::vector<Cas> cas = {
      {"blank object", [](auto* s) { test::controle<QComboBox>(s, "Combo1_1")->setEditText("   "); },
       sanitaire::kMessageCompleterAffection},
      {"object first", [](auto* s) {
         // The object and the number are both missing here, and only the message about the object
         // may appear: the object is checked first.
         test::controle<QComboBox>(s, "Combo1_1")->setEditText("");
         test::controle<QLineEdit>(s, "Text_0")->setText("");
       }, sanitaire::kMessageCompleterAffection},
      {"number", [](auto* s) { test::controle<QLineEdit>(s, "Text_0")->setText("  "); },
       sanitaire::kMessageCompleterOrdonnance},
      {"date", [](auto* s) { test::controle<ui::BoiteMasquee>(s, "MaskEdBoxDate_0")->vider(); },
       sanitaire::kMessageCompleterDate},
  };
  const auto avant = fichiers();
  for (const Cas& c : cas) {
    auto* s = ouvrirSanitaire(numero_);
    ASSERT_NE(s, nullptr);
    c.preparer(s);
    // Cleared just before the click, so that the message compared is the one this save gives.
    messages().journal.clear();
    ASSERT_TRUE(test::cliquer(s, "Command1"));
    EXPECT_EQ(textesAffiches(), QStringList{c.message}) << c.nom;
    EXPECT_TRUE(ui::estChargee(sanitaire::kInterventionsCons)) << c.nom;
    EXPECT_EQ(fichiers(), avant) << c.nom;
    // The sheet stays loaded after a refusal. Unloading it keeps the spoiled fields of one case
    // out of the next.
    ui::decharger(sanitaire::kInterventionsCons);
  }
}

TEST_F(Correction, AnAgendaThatCannotNumberTheEntriesRefusesTheSaveBeforeAnyWrite) {
  // This save plans four entries. From 32764 they would be numbered 32765 to 32768, and the last
  // no longer fits in the 16-bit number, whose greatest value is 32767. The room must be checked
  // for all of them before the first write.
  ASSERT_TRUE(ecrireCompteur(compteurs::Agenda, 32764));
  auto* s = ouvrirSanitaire(numero_);
  ASSERT_NE(s, nullptr);
  // Taken after the count was changed, so the raised count is part of the state that must not
  // move.
  const auto avant = fichiers();
  corriger(s);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("Agenda.fic")) << messages().journal[0].texte.toStdString();
  EXPECT_EQ(fichiers(), avant) << "no cancellation either";
  EXPECT_TRUE(ui::estChargee(sanitaire::kInterventionsCons));
}

TEST_F(Correction, AFailedWriteStopsTheSaveAndSaysWhatStays) {
  auto* s = ouvrirSanitaire(numero_);
  ASSERT_NE(s, nullptr);
  // The order of the writes is what is tested: the record goes first, then the cancellations.
  // Changing that order in the save would change both the message and what remains on disk.
  essai::echouerALEcriture(2);  // the record written, the first cancellation refused
  corriger(s);
  // Switches the failure off again, so that it cannot reach later writes.
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 1u);
  const QString m = messages().journal[0].texte;
  // The message must name the file that failed and also say that the intervention is already
  // corrected, because the record is not rolled back. The sheet stays open, and the new contact
  // can be read in the file.
  EXPECT_TRUE(m.contains("Agenda.fic")) << m.toStdString();
  EXPECT_TRUE(m.contains("L'intervention est corrigée")) << m.toStdString();
  EXPECT_TRUE(ui::estChargee(sanitaire::kInterventionsCons));
  EXPECT_EQ(rogner(FichierEnregistrements<EnrMedic>(kMedicCons).lire(numero_).Intervenant), "Labo Ouest");
}

// --- Lines: deletion, click, the prescription sheet's rewrite ---------------------------------------

TEST_F(Correction, DeletingALineMarksOnlyItsRecordAndListsEveryCopyAgain) {
  auto* s = ouvrirSanitaire(numero_);
  ASSERT_NE(s, nullptr);
  const auto avant = test::octets(kOrdoCons);
  // No, then a row without a line, leave the file as it was.
  s->grille()->setLigne(1);
  // No answer has been prepared, so the question counts as answered No. It is still asked once,
  // with one beep.
  test::touche(s->grille(), Qt::Key_Delete);
  EXPECT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal[0].titre, "Suppression d'un élément de la liste");
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(test::octets(kOrdoCons), avant);
  test::touche(s->grille(), Qt::Key_A);
  EXPECT_EQ(messages().journal.size(), 1u) << "other keys do nothing";

  // Yes on line 3 (the "Pommade"): its slot holds the mark alone; lines 1 and 2 are untouched.
  s->grille()->setLigne(2);
  messages().reponses = {true};
  test::touche(s->grille(), Qt::Key_Backspace);
  EXPECT_EQ(test::enregistrement(kOrdoCons, 3, 746), slotEnregistrementEfface<EnrOrdo>("NumOrdonnance"));
  EXPECT_EQ(test::octets(kOrdoCons).substr(0, 2 * 746), avant.substr(0, 2 * 746));
  // The file keeps its length: a deletion blanks the slot and moves no other line, so the numbers
  // held elsewhere stay valid.
  EXPECT_EQ(test::octets(kOrdoCons).size(), avant.size());
  // The grid lists every line of the number, the copy saved for the other animal included.
  EXPECT_EQ(numerosLignes(s), (std::vector<int>{1, 2}));
  // Listing again after a deletion uses 500 as the least width of the meat column, where the
  // loading uses 600.
  EXPECT_EQ(s->grille()->largeurColonne(9), std::max(500, ui::largeurTitre(*s->grille(), "Viande")));

  // A row whose number names no saved line: nothing after the confirmation.
  s->grille()->setTexte(2, 0, "99");
  s->grille()->setLigne(2);
  messages().reponses = {true};
  const auto apres = test::octets(kOrdoCons);
  test::touche(s->grille(), Qt::Key_Delete);
  EXPECT_EQ(test::octets(kOrdoCons), apres);
  // The titles and two rows: the grid is not listed again or shortened when no record was deleted.
  EXPECT_EQ(s->grille()->lignes(), 3);
}

TEST_F(Correction, AClickOpensTheLineAndThePrescriptionSheetRewritesItsRow) {
  // Stands in for the prescription sheet, so that the click has a window to open.
  TemoinCons temoin(sanitaire::kPrescriptionsCons);
  auto* s = ouvrirSanitaire(numero_);
  ASSERT_NE(s, nullptr);
  ui::Grille* g = s->grille();
  test::cliquerCellule(g, 2, 1);
  EXPECT_EQ(partage::NumOrdoCourant, 3);
  EXPECT_EQ(g->ligne(), 2);
  EXPECT_TRUE(ui::estChargee(sanitaire::kPrescriptionsCons));

  // The prescription sheet finds its host by name and hands it the corrected line.
  auto* hote = dynamic_cast<sanitaire::HoteOrdonnance*>(ui::fenetre(sanitaire::kInterventionsCons));
  ASSERT_NE(hote, nullptr);
  EnrOrdo o = test::ligneOrdonnanceVierge("ORD1", "Pommade grasse");
  o.RemanenceLait = "4";
  // Changes the cells of the row in place and adds none. Column 1 is the product and column 7 the
  // milk withdrawal.
  hote->afficherLigneOrdonnance(3, o);
  EXPECT_EQ(g->texte(2, 1), "Pommade grasse");
  EXPECT_EQ(g->texte(2, 7), "4");
  EXPECT_EQ(g->lignes(), 3);

  // Closing the sheet leaves the prescription sheet open and writes nothing.
  const auto avant = fichiers();
  ui::decharger(sanitaire::kInterventionsCons);
  EXPECT_TRUE(ui::estChargee(sanitaire::kPrescriptionsCons));
  // The row rewritten above lives in the grid alone, so closing without saving leaves the files as
  // they were.
  EXPECT_EQ(fichiers(), avant);
}

// --- The reproduction sheet -------------------------------------------------------------------------

TEST_F(Correction, TheReproductionSheetListsEveryCopyAndWritesNoAgenda) {
  TemoinCons saisie(QStringLiteral("Repro_Saisie_Cons"));
  TemoinCons prescription(sanitaire::kReproPrescriptionsCons);
  // The suffix is expected in the title between the name of the sheet and the animal.
  partage::SuffixeTitre = " - Ferme";
  // Opened beforehand so that the end of the test can show it being unloaded when the reproduction
  // sheet closes.
  ui::afficher(QStringLiteral("Repro_Saisie_Cons"));
  auto* r = ouvrirRepro(numero_);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->windowTitle(),
            "Trevane - Korvel - Reproduction_Interventions (Consultation) - Ferme  Animal : FR4000000001  7  Noiraude  "
            "Lot : L1");
  EXPECT_EQ(numerosLignes(r), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(test::legendesCoupees(r).isEmpty()) << test::legendesCoupees(r).join("|").toStdString();
  EXPECT_TRUE(test::horsEcran(r, test::kEcranPetit).isEmpty());
  EXPECT_EQ(r->grille()->largeurColonne(7), std::max(600, ui::largeurTitre(*r->grille(), "Lait")));
  // This sheet has no kind options, because it saves the one kind "Reproduction".
  EXPECT_EQ(test::controle<QRadioButton>(r, "Option1"), nullptr);

  // "Prescriptions Médicaments" opens the prescription sheet on the line chosen last.
  ASSERT_TRUE(test::cliquer(r, "Command0"));
  EXPECT_TRUE(ui::estChargee(sanitaire::kReproPrescriptionsCons));
  // No row was chosen before the button was pressed, so the prescription sheet opens with line
  // number 0.
  EXPECT_EQ(partage::NumOrdoCourant, 0);

  const auto agenda = test::octets(kAgendaCons);
  const auto etat = test::octets(kEtatCons);
  test::controle<QComboBox>(r, "Combo1_0")->setEditText("Labo Ouest");
  test::controle<QLineEdit>(r, "TextNb_1")->setText("50");
  test::controle<QTextEdit>(r, "RichTextBox_1")->setPlainText("Suivi corrigé");
  ASSERT_TRUE(test::cliquer(r, "Command1"));
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty());
  std::string attendu = octetsMedic(numero_, "Mammite", "ORD1", "10/03/2010", "13/03/2010", "Oui", "3", "8", "6");
  // The intervention was stored with kind 1, and saving it from this sheet turns it into 2. Offset
  // 116 is where octetsMedic() puts the kind.
  attendu.replace(116, 2, test::Octets().e(2).str());  // kind "Reproduction"
  EXPECT_EQ(test::enregistrement(kMedicCons, numero_, 788), attendu);
  EXPECT_EQ(test::octets(kAgendaCons), agenda);
  EXPECT_EQ(test::octets(kEtatCons), etat);
  // Closing unloads the prescription sheet and the event correction sheet.
  EXPECT_FALSE(ui::estChargee(sanitaire::kReproInterventionsCons));
  EXPECT_FALSE(ui::estChargee(sanitaire::kReproPrescriptionsCons));
  EXPECT_FALSE(ui::estChargee(QStringLiteral("Repro_Saisie_Cons")));
}

TEST_F(Correction, TheReproductionSheetOpensALineByDoubleClickAndRefusesAsTheHealthSheet) {
  TemoinCons prescription(sanitaire::kReproPrescriptionsCons);
  auto* r = ouvrirRepro(numero_);
  ASSERT_NE(r, nullptr);
  ui::Grille* g = r->grille();
  const QPoint p = test::centreCellule(g, 3, 1);
  // The single click is sent first, because on the health sheet it already opens the line; here
  // only the double click may.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
  EXPECT_FALSE(ui::estChargee(sanitaire::kReproPrescriptionsCons)) << "a click opens nothing";
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
  EXPECT_EQ(partage::NumOrdoCourant, 3);
  EXPECT_TRUE(ui::estChargee(sanitaire::kReproPrescriptionsCons));

  const auto avant = fichiers();
  // The lines carry a milk withdrawal of 3, yet this sheet asks for the date as well, since the
  // intervention has lines with treatment dates.
  test::controle<ui::BoiteMasquee>(r, "MaskEdBoxDate_0")->vider();
  ASSERT_TRUE(test::cliquer(r, "Command1"));
  EXPECT_EQ(textesAffiches(), QStringList{sanitaire::kMessageCompleterDate});
  EXPECT_EQ(fichiers(), avant);
  EXPECT_TRUE(ui::estChargee(sanitaire::kReproInterventionsCons));
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

TEST_F(InterventionsCons, AMilkWithdrawalNeedsADateOnlyWhereItIsPlanned) {
  brebis("FR4000000001");
  const int n = intervention(1, "FR4000000001", 2, "R1");
  // A line with a milk withdrawal of 2 and no date of its own. The same record is then saved from
  // both sheets, and only the health sheet plans the withdrawal in the agenda.
  ligneOrdo({"R1", "Ocytocine", "1", "", "", "", "2"});
  auto* s = ouvrirSanitaire(n);
  ASSERT_NE(s, nullptr);
  test::controle<ui::BoiteMasquee>(s, "MaskEdBoxDate_0")->vider();
  const auto avant = fichiers();
  ASSERT_TRUE(test::cliquer(s, "Command1"));
  EXPECT_EQ(textesAffiches(), QStringList{sanitaire::kMessageCompleterDate});
  EXPECT_EQ(fichiers(), avant);
  ui::decharger(sanitaire::kInterventionsCons);

  // The reproduction sheet plans no withdrawal day: the record is saved without a date.
  messages().journal.clear();
  auto* r = ouvrirRepro(n);
  ASSERT_NE(r, nullptr);
  test::controle<ui::BoiteMasquee>(r, "MaskEdBoxDate_0")->vider();
  ASSERT_TRUE(test::cliquer(r, "Command1"));
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty());
  const EnrMedic e = FichierEnregistrements<EnrMedic>(kMedicCons).lire(n);
  // An empty date box is stored as the text of its mask and not as blanks. Code that reads these
  // dates must take both for no date.
  EXPECT_EQ(e.DateInter, "__/__/____");
  EXPECT_EQ(e.RemanenceLait, "2");
  EXPECT_EQ(e.TypeInter, 2);
  // Index 2 of fichiers() is the agenda. The copy taken before the refusal still serves, because
  // the refusal wrote nothing.
  EXPECT_EQ(test::octets(kAgendaCons), avant[2]);
}

// No line needs the date: both correction sheets store the empty box's text, as the intervention's
// date and as its start and end; nothing is planned.
TEST_F(InterventionsCons, WithoutALineAnEmptyDateIsSavedOnBothCorrectionSheets) {
  brebis("FR4000000001");
  for (const bool repro : {false, true}) {
    SCOPED_TRACE(repro ? "reproduction" : "health");
    // A new intervention on each turn, with the kind that belongs to the sheet being tested, so
    // the second turn does not start from a record the first one saved.
    const int n = intervention(1, "FR4000000001", repro ? 2 : 1, "");
    FeuilleInterventionCons* f = repro ? static_cast<FeuilleInterventionCons*>(ouvrirRepro(n))
                                       : static_cast<FeuilleInterventionCons*>(ouvrirSanitaire(n));
    ASSERT_NE(f, nullptr);
    test::activer(f);
    test::saisir(test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_0"), "");
    // Taken inside the loop, after the intervention is added. Only the agenda and the state, at
    // indexes 2 and 3, are compared afterwards, since the record itself has to change.
    const auto avant = fichiers();
    messages().journal.clear();
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    test::traiterEvenements();
    EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
    EXPECT_FALSE(ui::estChargee(repro ? sanitaire::kReproInterventionsCons : sanitaire::kInterventionsCons));
    const std::string enr = test::enregistrement(kMedicCons, n, 788);
    // The raw bytes are read at positions taken from the layout, which shows that the mask fills
    // all ten bytes of each date.
    for (const char* champ : {"DateInter", "DebutTraitement", "FinTraitement"})
      EXPECT_EQ(enr.substr(static_cast<std::size_t>(test::position<EnrMedic>(champ)), 10), "__/__/____") << champ;
    EXPECT_EQ(rogner(FichierEnregistrements<EnrMedic>(kMedicCons).lire(n).Rappel), "Non");
    EXPECT_EQ(test::octets(kAgendaCons), avant[2]);
    EXPECT_EQ(test::octets(kEtatCons), avant[3]);
  }
}

// A prescription line's dates as the sheets' grids show them: a date left empty in its masked box
// (stored as the box's mask) or blank shows empty; a date shows as stored.
TEST(LigneOrdonnanceAffichee, AnEmptyDateShowsEmpty) {
  // Works on a record in memory and needs no file, so it uses no fixture.
  EnrOrdo o = EnrOrdo::disposition().vierge();
  o.Nom = "Amoxi";
  struct Cas {
    std::string stocke, affiche;
  };
  for (const Cas& c : {Cas{"__/__/____", ""}, Cas{"", ""}, Cas{"          ", ""}, Cas{"12/03/2010", "12/03/2010"}}) {
    // The same text goes into all three dates, so that the rule is checked for the start, the end
    // and the reminder at once.
    o.DebutTraitement = o.FinTraitement = o.DateRappel = c.stocke;
    const QStringList cellules = sanitaire::cellulesLigneOrdonnance(3, o);
    EXPECT_EQ(cellules[sanitaire::OrdoDebut], q(c.affiche)) << c.stocke;
    EXPECT_EQ(cellules[sanitaire::OrdoFin], q(c.affiche)) << c.stocke;
    EXPECT_EQ(cellules[sanitaire::OrdoRappel], q(c.affiche)) << c.stocke;
  }
}

}  // namespace
}  // namespace korvel
