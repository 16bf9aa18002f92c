// The four prescription sheets driven offscreen on small fixtures, with stand-in intervention sheets
// that show the lines they are handed: the medicine pick, the bytes of the provisional line and of
// CourProvOrdo.fic, the row handed to the intervention sheet, the end of the treatment, the pick
// lists kept across an activation, the refusals (intervention sheet closed, file full), and the
// consultation sheets' rewrite in place of a saved line.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <vector>

#include "BoiteMasquee.h"
#include "CarnetSanitaire.h"
#include "Calendrier.h"
#include "Catalogue.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Conversions.h"
#include "EnrProposition.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "FeuilleInterventionSaisie.h"
#include "FeuilleOrdonnance.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "HoteOrdonnance.h"
#include "Listes.h"
#include "ModuleSanitaire.h"
#include "OctetsAttendus.h"
#include "Parametres.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "ReglesOrdonnance.h"
#include "ReproInterventionsCons.h"
#include "Sanitaire.h"
#include "Texte.h"

namespace korvel {
namespace {

using sanitaire::FeuilleOrdonnance;

// An intervention sheet as the prescription sheets see it: its date box and its grid of lines,
// row 1 empty at first; a line whose number a row holds rewrites that row, another takes row 1
// while it is empty, else a new row.
class HoteEssai : public ui::Feuille, public sanitaire::HoteOrdonnance {
 public:
  // Object names matter here: the tests fetch controls by such names, so a rename breaks a lookup
  // without a compile error. The grid opens with two rows, row 0 for headings and row 1 blank, and
  // its eleven columns must match the cells filled by afficherLigneOrdonnance and read by ligne.
  explicit HoteEssai(const QString& nom) {
    setObjectName(nom);
    date = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), this);
    date->setObjectName(QStringLiteral("MaskEdBoxDate_0"));
    grille = new ui::Grille(this);
    grille->setObjectName(QStringLiteral("Grid1"));
    grille->setColonnes(11);
    grille->setLignes(2);
  }
  // Replays what a prescription sheet hands over: the call is logged first, then the line is
  // placed in the grid by its number. The log lets a test prove that no call was made, which the
  // grid alone could not show.
  void afficherLigneOrdonnance(std::int16_t numero, const EnrOrdo& l) override {
    appels.emplace_back(numero, l);
    int r = 0;
    // The scan starts at 1 to skip the heading row. It leaves r at 0 when no row carries the
    // number, and 0 can serve as "not found" because a heading row is never a match.
    for (int i = 1; i < grille->lignes(); ++i)
      if (grille->texte(i, 0) == QString::number(numero)) r = i;
    if (r == 0) {
      if (grille->lignes() == 2 && grille->texte(1, 0).toInt() == 0) {
        r = 1;
      } else {
        grille->setLignes(grille->lignes() + 1);
        r = grille->lignes() - 1;
      }
    }
    // The order of the cells is the column order that the ligne comparisons rely on: number, name,
    // active substance, start, end, reminder, dosage, then milk, milkings, meat and remarks.
    // Milkings come before meat here, whereas the record stores meat before milkings.
    const QStringList cellules = {QString::number(numero), q(l.Nom), q(l.MatiereActive), q(l.DebutTraitement),
                                  q(l.FinTraitement), q(l.DateRappel), q(sanitaire::posologie(l)), q(l.RemanenceLait),
                                  q(l.TraitesEliminees), q(l.RemanenceViande), q(l.Observations)};
    for (int c = 0; c < 11; ++c) grille->setTexte(r, c, cellules[c]);
  }
  QStringList ligne(int r) const {
    QStringList l;
    for (int c = 0; c < 11; ++c) l << grille->texte(r, c);
    return l;
  }

  ui::BoiteMasquee* date = nullptr;
  ui::Grille* grille = nullptr;
  // Calls received, in order, with the line number and a copy of the record as handed over.
  std::vector<std::pair<int, EnrOrdo>> appels;
};

// The expected bytes of a prescription line, field by field at their offsets.
std::string octetsLigne(int numEnr, const std::string& numOrdonnance, const EnrOrdo& l) {
  // The fields add up to 746 bytes, the record length the tests pass when they read one record
  // back: the reminder date ends at 646 and 100 blank bytes close the line. Integers take two
  // bytes, which is why the days field starts at 234 after the frequency mode at 232. Changing a
  // width here shifts every field after it.
  return test::Octets()
      .e(numEnr)
      .t(numOrdonnance, 20)
      .t(l.Nom, 40)              // 22
      .t(l.MatiereActive, 40)    // 62
      .t(l.Administration, 40)   // 102: the administration mode
      .t(l.Conditionnement, 40)  // 142: the packaging
      .t(l.Quantite, 10)
      .t(l.Unite, 10)
      .t(l.Par, 20)
      .t(l.FoisParJour, 10)
      .e(l.ModeFrequence)  // 232
      .t(l.Jours, 10)
      .t(l.RemanenceLait, 10)
      .t(l.RemanenceViande, 10)
      .t(l.TraitesEliminees, 10)
      .e(l.Usage)  // 274
      .t(l.Indications, 40)
      .t(l.Observations, 200)
      .t(l.Fournisseur, 40)  // 516
      .t(l.Facture, 20)
      .t(l.DateAchat, 10)
      .t(l.CoutUnitaire, 10)
      .t(l.QuantiteTotale, 10)
      .t(l.Peremption, 10)
      .t(l.DebutTraitement, 10)  // 616
      .t(l.FinTraitement, 10)
      .t(l.DateRappel, 10)
      .t("", 100)
      .str();
}

// Each test starts from the same pick lists, two suppliers and three catalogue entries, one of
// them deleted. Tests add an intervention sheet with hote when the scenario needs one open, then
// open a prescription sheet with feuille.
class Ordonnances : public test::EssaiFenetres {
 protected:
  Ordonnances() {
    sanitaire::enregistrerFenetres();
    // These are globals shared with the sheets, so they are set again for each test. The day's
    // date differs on purpose from the 12/03/2010 the tests put on the intervention sheet, which
    // shows which of the two dates a treatment starts from.
    partage::DateDuJour = "15/03/2010";
    partage::SuffixeTitre = " - Ferme du Pic";
    partage::NumOrdoCourant = 0;
    // Entries are numbered from 1 in the order given, and that order decides the default choice,
    // since the sheets open on the first entry of a list. ASSERT_TRUE needs a function returning
    // void, so it can be used in this lambda but not directly in the constructor, which uses
    // EXPECT_TRUE.
    auto liste = [](const char* chemin, std::vector<const char*> libelles) {
      std::vector<EnrProposition> l;
      int n = 0;
      for (const char* t : libelles) l.push_back(ligneListe(t, "", ++n));
      ASSERT_TRUE(ecrireListe(chemin, l));
    };
    liste(chemins::ModeAdministration, {"Injectable", "Orale", "Locale"});
    liste(chemins::Conditionnement, {"Flacon 100 ml", "Seringue", "Tube"});
    liste(chemins::Unites, {"ml", "g", "cp"});
    liste(chemins::UnitesPar, {"10 kg", "animal"});
    liste(chemins::Affections, {"Boiterie", "Mammite", "Piétin"});
    // The supplier box takes its choices from these two cards, hence the count of 2 expected on a
    // freshly opened sheet.
    test::ajouterCarte(compteurs::TiersSanit, "Cabinet vétérinaire");
    test::ajouterCarte(compteurs::TiersSanit, "Coop Santé");
    // The complete medicine: every field the pick copies has a value, so a field left out of the
    // copy shows up in the expected bytes. Its 5 days turn a start of 12/03/2010 into an end of
    // 17/03/2010.
    EnrPropMedic m;
    m.Nom = "Oxytétra LA";
    m.MatiereActive = "Oxytétracycline";
    m.Administration = "Injectable";
    m.Conditionnement = "Flacon 100 ml";
    m.Quantite = "1";
    m.Unite = "ml";
    m.Par = "10 kg";
    m.FoisParJour = "1";
    m.ModeFrequence = 0;
    m.Jours = "5";
    m.RemanenceLait = "7";
    m.RemanenceViande = "28";
    m.TraitesEliminees = "14";
    // The usage code drives two check boxes: 0 ticks Check1_0 alone, 1 ticks Check1_1 alone and 2
    // ticks both.
    m.Usage = 2;
    m.Indications = "Piétin";
    m.Observations = "Bien agiter";
    m.Fournisseur = "Coop Santé";
    m.Facture = "F-2010-01";
    m.DateAchat = "01/03/2010";
    m.CoutUnitaire = "12.5";
    m.QuantiteTotale = "100";
    m.Peremption = "01/03/2012";
    medicament_ = m;
    int numero = 0;
    EXPECT_TRUE(ajouterMedicament(m, numero));
    // A sparse medicine, with one day of treatment and an administration mode absent from the pick
    // list.
    EnrPropMedic autre;
    autre.Nom = "Calcium B12";
    autre.Jours = "1";
    autre.Administration = "Voie inconnue";
    autre.Usage = 0;
    EXPECT_TRUE(ajouterMedicament(autre, numero));
    // The @@@ prefix marks a deleted entry. It stays in the catalogue file but must not appear in
    // the sheets' list, so two rows are expected from three additions.
    EnrPropMedic supprime;
    supprime.Nom = "@@@Ancien";
    EXPECT_TRUE(ajouterMedicament(supprime, numero));
  }
  // The window directory outlives the test object, so the factories registered by hote are taken
  // out here; otherwise a later test that needs the intervention sheet closed could still find one
  // registered.
  ~Ordonnances() override {
    for (const QString& n : hotes_) ui::retirerFenetre(n);
  }

  // Registers a factory under the real sheet's name and shows the window at once, because a
  // prescription sheet only accepts a line while its intervention sheet is open. The name is
  // remembered for the destructor.
  HoteEssai* hote(const QString& nom) {
    hotes_.push_back(nom);
    ui::enregistrerFenetre(nom, [nom] { return new HoteEssai(nom); });
    return dynamic_cast<HoteEssai*>(ui::afficher(nom));
  }
  // Shows the sheet, or brings it back if it is already loaded. The result is null when the window
  // of that name is not a prescription sheet.
  static FeuilleOrdonnance* feuille(const QString& nom) { return dynamic_cast<FeuilleOrdonnance*>(ui::afficher(nom)); }
  // Picks a medicine as a user's click would. The search asks for all exact matches and demands a
  // single one, so two medicines with the same name fail here. A failed assertion leaves this
  // helper only, not the calling test.
  static void choisirMedicament(FeuilleOrdonnance* f, const QString& nom) {
    auto* liste = test::controle<QListView>(f, "List0");
    const QModelIndexList trouves =
        liste->model()->match(liste->model()->index(0, 0), Qt::DisplayRole, nom, -1, Qt::MatchExactly);
    ASSERT_EQ(trouves.size(), 1);
    liste->setCurrentIndex(trouves[0]);
    // Changing the current index does not emit clicked, so the signal is sent by hand to trigger
    // the copy into the boxes.
    emit liste->clicked(trouves[0]);
  }
  static QString boite(QWidget* f, const char* nom) { return test::texteBoite(test::controle(f, nom)); }

  // Kept so that a test can add variants of the full medicine by changing only a name or a number
  // of days.
  EnrPropMedic medicament_;
  std::vector<QString> hotes_;
};

TEST_F(Ordonnances, LesQuatreFeuillesPortentLeurTitreEtLeursListes) {
  // The six flags say, box by box from Combo1_0 to Combo1_5, whether free text can be typed. Empty
  // braces mean six times false: the reproduction entry sheet only lets the user pick from its
  // lists.
  struct Cas {
    QString nom, titre;
    std::array<bool, 6> libres;
  };
  const Cas cas[] = {
      {sanitaire::kPrescriptions, "Trevane - Korvel - Sanitaire - Prescriptions - Ferme du Pic",
       {true, true, false, false, true, true}},
      {sanitaire::kReproPrescriptions, "Trevane - Korvel - Reproduction - Prescriptions", {}},
      {sanitaire::kPrescriptionsCons, "Trevane - Korvel - Sanitaire - Prescriptions (Consultation)",
       {true, true, true, true, true, true}},
      {sanitaire::kReproPrescriptionsCons, "Trevane - Korvel - Repro - Prescriptions (Consultation)",
       {true, true, true, true, true, true}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom.toStdString());
    FeuilleOrdonnance* f = feuille(c.nom);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), c.titre);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(test::controle<QComboBox>(f, QStringLiteral("Combo1_%1").arg(i))->isEditable(), c.libres[i]) << i;
    // The deleted medicine is not offered; the list is sorted by name.
    const QAbstractItemModel* liste = test::controle<QListView>(f, "List0")->model();
    ASSERT_EQ(liste->rowCount(), 2);
    EXPECT_EQ(liste->index(0, 0).data().toString(), "Calcium B12");
    EXPECT_EQ(liste->index(1, 0).data().toString(), "Oxytétra LA");
    // With nothing picked, the lists open on their first entry, except the supplier box, which
    // stays blank although it holds two names. A default supplier would otherwise end up on lines
    // where nobody chose one.
    EXPECT_EQ(boite(f, "Combo1_0"), "Injectable");
    EXPECT_EQ(boite(f, "Combo1_4"), "Boiterie");
    EXPECT_EQ(boite(f, "Combo1_5"), "");
    EXPECT_EQ(test::controle<QComboBox>(f, "Combo1_5")->count(), 2);
    EXPECT_EQ(boite(f, "MaskEdBoxDate_2"), "__/__/____");
    // Starting state of a new line: frequency mode 0 and usage 1. The test that saves without
    // choosing anything finds the same values in the record.
    EXPECT_TRUE(test::controle<QRadioButton>(f, "Option1_0")->isChecked());
    EXPECT_TRUE(test::controle<QCheckBox>(f, "Check1_1")->isChecked());
    EXPECT_FALSE(test::controle<QCheckBox>(f, "Check1_0")->isChecked());
  }
}

// Follows one line from the pick to the file and the grid. The start comes from the intervention
// sheet's date, not the day's date, and the end is the start plus 5 days: 12/03/2010 gives
// 17/03/2010.
TEST_F(Ordonnances, UnMedicamentChoisiEtEnregistreSurLaFicheSanitaire) {
  HoteEssai* h = hote(sanitaire::kInterventions);
  h->date->setTexte("12/03/2010");
  FeuilleOrdonnance* f = feuille(sanitaire::kPrescriptions);
  choisirMedicament(f, "Oxytétra LA");
  EXPECT_EQ(boite(f, "Text_0"), "Oxytétra LA");
  EXPECT_EQ(boite(f, "Combo1_1"), "Flacon 100 ml");
  EXPECT_EQ(boite(f, "Combo1_3"), "10 kg");
  EXPECT_EQ(boite(f, "Combo1_4"), "Piétin");
  EXPECT_EQ(boite(f, "Combo1_5"), "Coop Santé");
  EXPECT_EQ(boite(f, "MaskEdBoxDate_0"), "01/03/2010");
  EXPECT_EQ(boite(f, "MaskEdBoxDate_2"), "12/03/2010");
  EXPECT_EQ(boite(f, "MaskEdBoxDate_3"), "17/03/2010");
  EXPECT_EQ(boite(f, "MaskEdBoxDate_4"), "__/__/____");
  EXPECT_TRUE(test::controle<QCheckBox>(f, "Check1_0")->isChecked());
  EXPECT_TRUE(test::controle<QCheckBox>(f, "Check1_1")->isChecked());
  // Overrides the medicine's value of 1, so the record and the dosage text must both say 2 times a
  // day and not what the catalogue holds.
  test::controle<QLineEdit>(f, "TextNb_1")->setText("2");
  // The remarks field holds 200 characters. With 230 typed, the file keeps the first 200 while the
  // grid row still shows all 230, because the sheet hands over the line as typed and not as read
  // back.
  test::controle<QPlainTextEdit>(f, "RichTextBox1")->setPlainText(QString(230, 'x'));
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  // Pending events are run before checking that the sheet has closed itself after the save.
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(sanitaire::kPrescriptions));

  EnrOrdo attendu;
  attendu.Nom = "Oxytétra LA";
  attendu.MatiereActive = "Oxytétracycline";
  attendu.Administration = "Injectable";
  attendu.Conditionnement = "Flacon 100 ml";
  attendu.Quantite = "1";
  attendu.Unite = "ml";
  attendu.Par = "10 kg";
  attendu.FoisParJour = "2";
  attendu.Jours = "5";
  attendu.RemanenceLait = "7";
  attendu.RemanenceViande = "28";
  attendu.TraitesEliminees = "14";
  attendu.Usage = 2;
  attendu.Indications = "Piétin";
  attendu.Observations = std::string(200, 'x');
  attendu.Fournisseur = "Coop Santé";
  attendu.Facture = "F-2010-01";
  attendu.DateAchat = "01/03/2010";
  attendu.CoutUnitaire = "12.5";
  attendu.QuantiteTotale = "100";
  attendu.Peremption = "01/03/2012";
  attendu.DebutTraitement = "12/03/2010";
  attendu.FinTraitement = "17/03/2010";
  attendu.DateRappel = "__/__/____";
  // The whole file is compared, so a second record or stray bytes would fail too. A provisional
  // line carries number 0 and no prescription number; its position in the file and the counter
  // give it the number 1 seen in the grid.
  EXPECT_EQ(test::octets(compteurs::ProvOrdo.fichier), octetsLigne(0, "", attendu));
  EXPECT_EQ(lireCompteur(compteurs::ProvOrdo), 1);
  ASSERT_EQ(h->appels.size(), 1u);
  EXPECT_EQ(h->ligne(1), (QStringList{"1", "Oxytétra LA", "Oxytétracycline", "12/03/2010", "17/03/2010", "__/__/____",
                                      "1 ml /10 kg 2 fois/jr pdt  5 jrs", "7", "14", "28", QString(230, 'x')}));

  // The next line adds a row.
  f = feuille(sanitaire::kPrescriptions);
  choisirMedicament(f, "Calcium B12");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(lireCompteur(compteurs::ProvOrdo), 2);
  EXPECT_EQ(h->grille->lignes(), 3);
  EXPECT_EQ(h->grille->texte(2, 0), "2");
  EXPECT_EQ(h->grille->texte(2, 1), "Calcium B12");
}

// The reproduction sheet shares the record layout but leaves the start and end dates blank, even
// with a date on the intervention sheet and a medicine of 5 days.
TEST_F(Ordonnances, UnMedicamentChoisiEtEnregistreSurLaFicheRepro) {
  HoteEssai* h = hote(sanitaire::kReproInterventions);
  h->date->setTexte("12/03/2010");
  // A line already waiting: the new one follows it.
  ASSERT_TRUE(ecrireCompteur(compteurs::ProvOrdo, 1));
  FeuilleOrdonnance* f = feuille(sanitaire::kReproPrescriptions);
  choisirMedicament(f, "Oxytétra LA");
  test::controle<QRadioButton>(f, "Option1_1")->setChecked(true);
  // The medicine ticks both usage boxes (code 2). Clearing Check1_1 leaves Check1_0 alone, which
  // is saved as code 0.
  test::controle<QCheckBox>(f, "Check1_1")->setChecked(false);
  // Only digits are typed; the mask supplies the slashes, giving 01/04/2010.
  test::saisir(test::controle(f, "MaskEdBoxDate_4"), "01042010");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EnrOrdo attendu;
  attendu.Nom = "Oxytétra LA";
  attendu.MatiereActive = "Oxytétracycline";
  attendu.Administration = "Injectable";
  attendu.Conditionnement = "Flacon 100 ml";
  attendu.Quantite = "1";
  attendu.Unite = "ml";
  attendu.Par = "10 kg";
  attendu.FoisParJour = "1";
  attendu.ModeFrequence = 1;
  attendu.Jours = "5";
  attendu.RemanenceLait = "7";
  attendu.RemanenceViande = "28";
  attendu.TraitesEliminees = "14";
  attendu.Usage = 0;
  attendu.Indications = "Piétin";
  attendu.Observations = "Bien agiter";
  attendu.Fournisseur = "Coop Santé";
  attendu.Facture = "F-2010-01";
  attendu.DateAchat = "01/03/2010";
  attendu.CoutUnitaire = "12.5";
  attendu.QuantiteTotale = "100";
  attendu.Peremption = "01/03/2012";
  attendu.DebutTraitement = attendu.FinTraitement = "__/__/____";
  attendu.DateRappel = "01/04/2010";
  EXPECT_EQ(test::enregistrement(chemins::ProvOrdo, 2, 746), octetsLigne(0, "", attendu));
  EXPECT_EQ(test::octets(compteurs::ProvOrdo.chemin), formaterCompteur(2));
  ASSERT_EQ(h->appels.size(), 1u);
  // Frequency mode 1 changes the dosage wording from "pdt" to "ts". The rest of the text is built
  // the same way as for mode 0.
  EXPECT_EQ(h->ligne(1), (QStringList{"2", "Oxytétra LA", "Oxytétracycline", "__/__/____", "__/__/____", "01/04/2010",
                                      "1 ml /10 kg 1 fois/jr ts  5 jrs", "7", "14", "28", "Bien agiter"}));
}

// Saving an untouched sheet is accepted. The record then holds the defaults on display: the first
// entry of the lists, usage 1, no supplier, and blank dates stored as the mask text and not as
// empty strings.
TEST_F(Ordonnances, UneLigneEnregistreeSansRienChoisirSurLaFicheRepro) {
  HoteEssai* h = hote(sanitaire::kReproInterventions);
  FeuilleOrdonnance* f = feuille(sanitaire::kReproPrescriptions);
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EnrOrdo attendu;
  attendu.Administration = "Injectable";
  attendu.Conditionnement = "Flacon 100 ml";
  attendu.Unite = "ml";
  attendu.Par = "10 kg";
  attendu.Usage = 1;
  attendu.Indications = "Boiterie";
  for (std::string* d : {&attendu.DateAchat, &attendu.Peremption, &attendu.DebutTraitement, &attendu.FinTraitement,
                         &attendu.DateRappel})
    *d = "__/__/____";
  EXPECT_EQ(test::octets(compteurs::ProvOrdo.fichier), octetsLigne(0, "", attendu));
  // The dosage keeps its fixed words and spaces when the numbers are blank, which explains the
  // doubled and tripled spaces in the expected text.
  EXPECT_EQ(h->ligne(1), (QStringList{"1", "", "", "__/__/____", "__/__/____", "__/__/____",
                                      " ml /10 kg  fois/jr pdt   jrs", "", "", "", ""}));
  // The repro sheet never dates the treatment: a medicine of 5 days leaves the dates alone.
  h->date->setTexte("12/03/2010");
  f = feuille(sanitaire::kReproPrescriptions);
  choisirMedicament(f, "Oxytétra LA");
  EXPECT_EQ(boite(f, "MaskEdBoxDate_2"), "__/__/____");
  EXPECT_EQ(boite(f, "MaskEdBoxDate_3"), "__/__/____");
}

TEST_F(Ordonnances, LaFinDuTraitement) {
  HoteEssai* h = hote(sanitaire::kInterventions);
  h->date->setTexte("12/03/2010");
  // The way the start or the days are entered decides whether the end is computed, so each case
  // names its gesture. The same single day gives no end when it comes from a medicine, but gives
  // the next day when typed.
  enum class Geste { Choix, DebutSaisi, JoursSaisis, DebutCalendrier };
  struct Cas {
    const char* nom;
    const char* jours;  // the medicine's days (Choix) or the days box
    Geste geste;
    const char* debut;  // typed or picked start (the other gestures)
    const char* fin;
  };
  // Fractions are cut, not rounded: 2.7 days from 12/03 gives 14/03, and 0.5 gives the start day
  // itself. A start of 29/02/2010 counts as 01/03, so one more day gives 02/03. A result past the
  // last valid date leaves the end blank, as do missing days or a missing start. A start picked in
  // the calendar leaves the end alone.
  const Cas cas[] = {
      {"choix de 5 jours", "5", Geste::Choix, "", "17/03/2010"},
      {"choix de 1 jour", "1", Geste::Choix, "", "__/__/____"},
      {"choix de 0 jour", "0", Geste::Choix, "", "__/__/____"},
      {"choix sans jours", "", Geste::Choix, "", "__/__/____"},
      {"choix d'une fraction", "2.7", Geste::Choix, "", "14/03/2010"},
      {"début saisi", "3", Geste::DebutSaisi, "28022010", "03/03/2010"},
      {"début saisi un 29 février", "1", Geste::DebutSaisi, "29022010", "02/03/2010"},
      {"début saisi sans jours", "", Geste::DebutSaisi, "28022010", "__/__/____"},
      {"jours saisis", "1", Geste::JoursSaisis, "12/03/2010", "13/03/2010"},
      {"jours saisis avec fraction", "0.5", Geste::JoursSaisis, "12/03/2010", "12/03/2010"},
      {"jours saisis hors des dates", "9999999", Geste::JoursSaisis, "12/03/2010", "__/__/____"},
      {"jours saisis sans début", "4", Geste::JoursSaisis, "", "__/__/____"},
      {"début du calendrier", "3", Geste::DebutCalendrier, "", "__/__/____"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FeuilleOrdonnance* f = feuille(sanitaire::kPrescriptions);
    auto* jours = test::controle<QLineEdit>(f, "TextNb_2");
    auto* debut = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_2");
    switch (c.geste) {
      case Geste::Choix: {
        EnrPropMedic m = medicament_;
        // The case name makes the medicine unique, which choisirMedicament requires, since the
        // medicines of earlier cases stay in the catalogue.
        m.Nom = std::string("Essai ") + c.nom;
        m.Jours = c.jours;
        int n = 0;
        ASSERT_TRUE(ajouterMedicament(m, n));
        // The sheet was opened before this medicine was added, so its list must be reloaded before
        // the pick can find it.
        f->ChargerListesOrdonnance();
        choisirMedicament(f, q(m.Nom));
        break;
      }
      case Geste::DebutSaisi:
        // The days go in first: typing the start is what triggers the computation, and it reads
        // the days box at that moment.
        jours->setText(c.jours);
        test::saisir(debut, c.debut);
        break;
      case Geste::JoursSaisis:
        // With no start given, the box keeps its blank mask, which is the case of days typed
        // without a start.
        if (*c.debut) debut->setTexte(c.debut);
        test::saisir(jours, c.jours);
        break;
      case Geste::DebutCalendrier: {
        jours->setText(c.jours);
        // Opens the calendar for the start box, then sends the click a user would make on
        // 20/03/2010.
        ASSERT_TRUE(test::cliquer(f, "CommandDate_2"));
        emit test::controle<ui::FrameCalendrier>(f, "FrameCalendrier")->calendrier()->clicked(QDate(2010, 3, 20));
        test::traiterEvenements();
        EXPECT_EQ(boite(f, "MaskEdBoxDate_2"), "20/03/2010");
        break;
      }
    }
    EXPECT_EQ(boite(f, "MaskEdBoxDate_3"), c.fin);
    // Unloads the sheet so that the next case does not inherit dates or days from this one.
    ui::decharger(sanitaire::kPrescriptions);
  }
}

// Activation reloads the pick lists, which could reset the boxes to their first entry. The choice
// must survive whether it came from the list, from free text or from the picked medicine.
TEST_F(Ordonnances, LesListesGardentLeurChoixQuandLaFeuilleRedevientActive) {
  HoteEssai* h = hote(sanitaire::kInterventions);
  FeuilleOrdonnance* f = feuille(sanitaire::kPrescriptions);
  test::activer(f);
  choisirMedicament(f, "Oxytétra LA");
  test::choisir(test::controle<QComboBox>(f, "Combo1_0"), "Orale");
  // This text is not in the packaging list, so finding it again by its position in the reloaded
  // list would not work; the text itself has to be kept.
  test::controle<QComboBox>(f, "Combo1_1")->setEditText("Bidon 5 l");
  // A medicine added meanwhile in the catalogue appears when the sheet is active again.
  EnrPropMedic m;
  m.Nom = "Nouveau";
  int n = 0;
  ASSERT_TRUE(ajouterMedicament(m, n));
  // Focus has to leave the sheet and come back, since the reload under test happens when it
  // becomes active again.
  test::activer(h);
  test::activer(f);
  EXPECT_EQ(test::controle<QListView>(f, "List0")->model()->rowCount(), 3);
  EXPECT_EQ(boite(f, "Combo1_0"), "Orale");
  EXPECT_EQ(boite(f, "Combo1_1"), "Bidon 5 l");
  EXPECT_EQ(boite(f, "Combo1_2"), "ml");
  EXPECT_EQ(boite(f, "Combo1_3"), "10 kg");
  EXPECT_EQ(boite(f, "Combo1_4"), "Piétin");
  EXPECT_EQ(boite(f, "Combo1_5"), "Coop Santé");
  // Saving checks that the kept choices are also what gets written, and not only what the boxes
  // display.
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  const EnrOrdo l = FichierEnregistrements<EnrOrdo>(std::string(compteurs::ProvOrdo.fichier)).lire(1);
  EXPECT_EQ(l.Administration, "Orale");
  EXPECT_EQ(l.Conditionnement, "Bidon 5 l");
  EXPECT_EQ(l.Par, "10 kg");
  EXPECT_EQ(l.Indications, "Piétin");
  EXPECT_EQ(l.Fournisseur, "Coop Santé");
}

// No intervention sheet is registered or shown here. The refusal must come before any write, so
// both the line file and its counter are compared byte for byte with their state before the click.
// The prescription sheet stays open, which keeps what was entered.
TEST_F(Ordonnances, UneFicheDInterventionFermeeRefuseLaLigne) {
  for (const QString& nom : {sanitaire::kPrescriptions, sanitaire::kReproPrescriptions}) {
    SCOPED_TRACE(nom.toStdString());
    FeuilleOrdonnance* f = feuille(nom);
    choisirMedicament(f, "Oxytétra LA");
    const std::string prov = test::octets(compteurs::ProvOrdo.fichier);
    const std::string cour = test::octets(compteurs::ProvOrdo.chemin);
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    ASSERT_FALSE(messages().journal.empty());
    EXPECT_EQ(messages().journal.back().texte, sanitaire::kMessageFicheFermee);
    EXPECT_EQ(messages().journal.back().icone, ui::Icone::Critique);
    EXPECT_EQ(test::octets(compteurs::ProvOrdo.fichier), prov);
    EXPECT_EQ(test::octets(compteurs::ProvOrdo.chemin), cour);
    EXPECT_TRUE(ui::estChargee(nom));
    EXPECT_FALSE(ui::estChargee(sanitaire::kInterventions));
    EXPECT_FALSE(ui::estChargee(sanitaire::kReproInterventions));
    ui::decharger(nom);
  }
}

TEST_F(Ordonnances, UnFichierProvisoirePleinRefuseLaLigne) {
  HoteEssai* h = hote(sanitaire::kInterventions);
  // Line numbers are 16-bit signed integers, so 32767 is the last one; a further line would need
  // 32768, which does not fit. The sheet must refuse before writing, hence the empty file and the
  // unchanged counter.
  ASSERT_TRUE(ecrireCompteur(compteurs::ProvOrdo, 32767));
  FeuilleOrdonnance* f = feuille(sanitaire::kPrescriptions);
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  ASSERT_FALSE(messages().journal.empty());
  EXPECT_TRUE(messages().journal.back().texte.contains("plein"));
  EXPECT_EQ(test::octets(compteurs::ProvOrdo.fichier), "");
  EXPECT_EQ(lireCompteur(compteurs::ProvOrdo), 32767);
  EXPECT_TRUE(h->appels.empty());
}

TEST_F(Ordonnances, UneEcritureEchoueeEstMontreeEtNAjouteAucuneRangee) {
  HoteEssai* h = hote(sanitaire::kInterventions);
  FeuilleOrdonnance* f = feuille(sanitaire::kPrescriptions);
  choisirMedicament(f, "Oxytétra LA");
  // The failure is armed only around the click, so the catalogue and list writes made earlier are
  // not affected.
  essai::echouerALEcriture(1);
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal.back().texte.contains("ProvOrdo.fic")) << messages().journal.back().texte.toStdString();
  // The counter must not move when the line was not written; otherwise it would count a record
  // that is not in the file. The sheet also stays open so that the entry can be tried again.
  EXPECT_EQ(lireCompteur(compteurs::ProvOrdo), 0);
  EXPECT_TRUE(h->appels.empty());
  EXPECT_TRUE(ui::estChargee(sanitaire::kPrescriptions));
}

TEST_F(Ordonnances, UneListeVideLaisseSaBoiteVide) {
  HoteEssai* h = hote(sanitaire::kReproInterventions);
  ASSERT_TRUE(ecrireListe(chemins::Unites, {}));
  // A label below "0" ends the administration modes only.
  ASSERT_TRUE(ecrireListe(chemins::ModeAdministration, {ligneListe("Injectable", "", 1), ligneListe(" Orale", "", 2)}));
  // Both labels start with a character that sorts below "0", a parenthesis and a space, yet both
  // are kept: the early stop seen in the administration modes must not apply to this list.
  ASSERT_TRUE(ecrireListe(chemins::Conditionnement, {ligneListe("(Flacon)", "", 1), ligneListe(" Tube", "", 2)}));
  FeuilleOrdonnance* f = feuille(sanitaire::kReproPrescriptions);
  EXPECT_EQ(test::controle<QComboBox>(f, "Combo1_0")->count(), 1);
  EXPECT_EQ(test::controle<QComboBox>(f, "Combo1_1")->count(), 2);
  // With no units to offer, the box has no first entry to show. The line is still accepted and
  // saved with a blank unit.
  EXPECT_EQ(boite(f, "Combo1_2"), "");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  const EnrOrdo l = FichierEnregistrements<EnrOrdo>(std::string(compteurs::ProvOrdo.fichier)).lire(1);
  EXPECT_EQ(l.Unite, "");
  EXPECT_EQ(l.Conditionnement, "(Flacon)");
  EXPECT_EQ(h->appels.size(), 1u);
}

// Each case types into one box and reads what is left of it. A decimal comma becomes a point, and
// one bad character empties the number box, so "4a" does not leave 4. 31 April is wiped, but 29
// February is kept even in 2011, which finTraitement then treats as 1 March. Bad input is
// signalled by a beep, never by a message.
TEST_F(Ordonnances, LesBoitesRefusentLaMauvaiseSaisie) {
  FeuilleOrdonnance* f = feuille(sanitaire::kReproPrescriptions);
  struct Cas {
    const char* boite;
    const char* frappe;
    const char* texte;
  };
  const Cas cas[] = {
      {"TextNb_0", "3,5", "3.5"},          {"TextNb_2", "12", "12"},
      {"TextNb_6", "4a", ""},              {"MaskEdBoxDate_0", "31042010", "__/__/____"},
      {"MaskEdBoxDate_1", "29022011", "29/02/2011"}, {"MaskEdBoxDate_4", "05042010", "05/04/2010"},
  };
  for (const Cas& c : cas) {
    test::saisir(test::controle(f, c.boite), c.frappe);
    EXPECT_EQ(boite(f, c.boite), c.texte) << c.boite;
  }
  EXPECT_GT(messages().bips, 0);
  EXPECT_TRUE(messages().journal.empty());
}

// --- Consultation sheets ------------------------------------------------------------------------------

class OrdonnancesConsultation : public Ordonnances {
 protected:
  // Writes three saved lines, the third marked deleted by @@@ in its prescription number. The
  // counter is set to 3 afterwards, because the sheets treat a number above it as naming no line.
  OrdonnancesConsultation() {
    const FichierEnregistrements<EnrOrdo> f{std::string(compteurs::Ordo.fichier)};
    for (int n = 1; n <= 3; ++n) {
      EnrOrdo l;
      l.NumEnr = static_cast<std::int16_t>(n);
      l.NumOrdonnance = n == 3 ? "@@@" : "ORD-7";
      l.Nom = "Produit " + std::to_string(n);
      // This mode and the supplier below are absent from the pick lists. An old line must still
      // show and save its own values and not fall back to a list entry.
      l.Administration = "Voie ancienne";
      l.Conditionnement = "Seringue";
      l.Quantite = "2";
      l.Unite = "ml";
      l.Par = "animal";
      l.FoisParJour = "3";
      l.ModeFrequence = 1;
      l.Jours = "4";
      l.RemanenceLait = "5";
      l.Usage = 0;
      l.Fournisseur = "Fournisseur parti";
      l.Facture = "FACTURE-2010-000123";
      l.DateAchat = "__/__/____";
      l.Peremption = "__/__/____";
      l.DebutTraitement = "12/03/2010";
      l.FinTraitement = "16/03/2010";
      l.DateRappel = "__/__/____";
      l.ReserveCourt1 = "gardé";
      EXPECT_TRUE(f.ecrire(n, l));
    }
    EXPECT_TRUE(ecrireCompteur(compteurs::Ordo, 3));
  }
  HoteEssai* hoteAvecLignes(const QString& nom) {
    HoteEssai* h = hote(nom);
    h->grille->setLignes(4);
    for (int r = 1; r <= 3; ++r) h->grille->setTexte(r, 0, QString::number(r));
    return h;
  }
};

TEST_F(OrdonnancesConsultation, UneLigneMontreeCorrigeeEnPlace) {
  for (const auto& [hoteNom, nom] : {std::pair{sanitaire::kInterventionsCons, sanitaire::kPrescriptionsCons},
                                     std::pair{sanitaire::kReproInterventionsCons, sanitaire::kReproPrescriptionsCons}}) {
    SCOPED_TRACE(nom.toStdString());
    HoteEssai* h = hoteAvecLignes(hoteNom);
    h->grille->setLigne(2);
    // The sheet reads this number when it is shown, so it must be set before feuille is called.
    partage::NumOrdoCourant = 2;
    FeuilleOrdonnance* f = feuille(nom);
    EXPECT_EQ(f->ligneAffichee(), 2);
    EXPECT_EQ(boite(f, "Text_0"), "Produit 2");
    EXPECT_EQ(boite(f, "Combo1_0"), "Voie ancienne");
    EXPECT_EQ(boite(f, "Combo1_1"), "Seringue");
    EXPECT_EQ(boite(f, "Combo1_5"), "Fournisseur parti");
    // This box shows the stored field at its full width of ten characters, padding included. The
    // dosage text further down still reads "3 fois/jr", without the padding.
    EXPECT_EQ(boite(f, "TextNb_1"), "3         ");
    EXPECT_EQ(boite(f, "Text_2"), "FACTURE-2010-000123");
    EXPECT_EQ(boite(f, "MaskEdBoxDate_0"), "__/__/____");
    EXPECT_EQ(boite(f, "MaskEdBoxDate_3"), "16/03/2010");
    EXPECT_TRUE(test::controle<QRadioButton>(f, "Option1_1")->isChecked());
    EXPECT_TRUE(test::controle<QCheckBox>(f, "Check1_0")->isChecked());
    EXPECT_FALSE(test::controle<QCheckBox>(f, "Check1_1")->isChecked());

    // The neighbouring records are read before the save so that a write at the wrong offset, or
    // one that is too long, is caught on either side.
    const std::string l1 = test::enregistrement(chemins::OrdoMedic, 1, 746);
    const std::string l3 = test::enregistrement(chemins::OrdoMedic, 3, 746);
    test::controle<QLineEdit>(f, "TextNb_3")->setText("9");
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee(nom));
    EnrOrdo attendu;
    attendu.Nom = "Produit 2";
    attendu.Administration = "Voie ancienne";
    attendu.Conditionnement = "Seringue";
    attendu.Quantite = "2";
    attendu.Unite = "ml";
    attendu.Par = "animal";
    attendu.FoisParJour = "3";
    attendu.ModeFrequence = 1;
    attendu.Jours = "4";
    attendu.RemanenceLait = "9";
    attendu.Usage = 0;
    attendu.Fournisseur = "Fournisseur parti";
    attendu.Facture = "FACTURE-2010-000123";
    attendu.DateAchat = attendu.Peremption = attendu.DateRappel = "__/__/____";
    attendu.DebutTraitement = "12/03/2010";
    attendu.FinTraitement = "16/03/2010";
    // The record keeps its own number 2 and its prescription number ORD-7, neither of which was
    // entered on the sheet. A new provisional line would carry 0 and a blank instead.
    EXPECT_EQ(test::enregistrement(chemins::OrdoMedic, 2, 746), octetsLigne(2, "ORD-7", attendu));
    EXPECT_EQ(test::enregistrement(chemins::OrdoMedic, 1, 746), l1);
    EXPECT_EQ(test::enregistrement(chemins::OrdoMedic, 3, 746), l3);
    // Correcting a line adds nothing: the counter stays at 3 and the grid keeps its four rows,
    // with row 2 rewritten in place.
    EXPECT_EQ(lireCompteur(compteurs::Ordo), 3);
    EXPECT_EQ(h->grille->lignes(), 4);
    EXPECT_EQ(h->ligne(2), (QStringList{"2", "Produit 2", "", "12/03/2010", "16/03/2010", "__/__/____",
                                        "2 ml /animal 3 fois/jr ts  4 jrs", "9", "", "", ""}));
    // Closes the intervention sheet before the other pair runs. The second pass works on the same
    // file and so reads the record as the first one saved it.
    ui::decharger(hoteNom);
  }
}

TEST_F(OrdonnancesConsultation, UnClicSurUneAutreLigneLaMontre) {
  HoteEssai* h = hoteAvecLignes(sanitaire::kInterventionsCons);
  partage::NumOrdoCourant = 1;
  FeuilleOrdonnance* f = feuille(sanitaire::kPrescriptionsCons);
  test::activer(f);
  EXPECT_EQ(boite(f, "Text_0"), "Produit 1");
  test::controle<QLineEdit>(f, "TextNb_3")->setText("77");
  // The intervention sheet's click on another row: NumOrdoCourant and the sheet shown again.
  test::activer(h);
  partage::NumOrdoCourant = 3;
  test::activer(f);
  EXPECT_EQ(f->ligneAffichee(), 3);
  EXPECT_EQ(boite(f, "Text_0"), "Produit 3");
  EXPECT_EQ(boite(f, "TextNb_3"), "5");
  // A number that names no saved line keeps the line shown.
  for (int n : {0, 4, 999}) {
    test::activer(h);
    partage::NumOrdoCourant = static_cast<std::int16_t>(n);
    test::activer(f);
    EXPECT_EQ(f->ligneAffichee(), 3) << n;
  }
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  // A deleted line stays deleted.
  EXPECT_EQ(FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier)).lire(3).NumOrdonnance, "@@@");
  EXPECT_EQ(h->grille->texte(3, 1), "Produit 3");
}

// Here no valid line was ever shown, so ligneAffichee stays at 0. Picking a medicine fills the
// boxes but gives the save no record to go to: the sheet closes, the file keeps its bytes and the
// intervention sheet is not called.
TEST_F(OrdonnancesConsultation, SansLigneRienNEstEcrit) {
  for (int n : {0, 4, -2}) {
    SCOPED_TRACE(n);
    HoteEssai* h = hoteAvecLignes(sanitaire::kReproInterventionsCons);
    partage::NumOrdoCourant = static_cast<std::int16_t>(n);
    const std::string avant = test::octets(compteurs::Ordo.fichier);
    FeuilleOrdonnance* f = feuille(sanitaire::kReproPrescriptionsCons);
    EXPECT_EQ(f->ligneAffichee(), 0);
    choisirMedicament(f, "Oxytétra LA");
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee(sanitaire::kReproPrescriptionsCons));
    EXPECT_EQ(test::octets(compteurs::Ordo.fichier), avant);
    EXPECT_TRUE(h->appels.empty());
    EXPECT_EQ(h->grille->lignes(), 4);
    ui::decharger(sanitaire::kReproInterventionsCons);
  }
}

// The record is corrected in the file, but the intervention sheet is not called, since none of its
// rows carries number 2. HoteEssai would have put the line in its blank row 1, so an empty log
// shows that the prescription sheet looked at the grid first.
TEST_F(OrdonnancesConsultation, UneLigneQueLaFicheNeListePasNAjouteAucuneRangee) {
  HoteEssai* h = hote(sanitaire::kInterventionsCons);  // lists no line
  partage::NumOrdoCourant = 2;
  FeuilleOrdonnance* f = feuille(sanitaire::kPrescriptionsCons);
  test::controle<QLineEdit>(f, "TextNb_4")->setText("30");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier)).lire(2).RemanenceViande, "30");
  EXPECT_TRUE(h->appels.empty());
  EXPECT_EQ(h->grille->lignes(), 2);
}

// Checks the date rule without any window. 29/02/2009 with 0 days becomes 01/03/2009, because the
// missing day rolls over. 28/12/9999 plus 5 would fall in the year 10000, so there is no result,
// and a blank mask gives none either. The text "1e300" counts as one day.
TEST(ReglesOrdonnance, FinTraitement) {
  EXPECT_EQ(sanitaire::finTraitement("12/03/2010", "5"), "17/03/2010");
  EXPECT_EQ(sanitaire::finTraitement("29/02/2009", "0"), "01/03/2009");
  EXPECT_EQ(sanitaire::finTraitement("28/12/9999", "5"), std::nullopt);
  EXPECT_EQ(sanitaire::finTraitement("__/__/____", "5"), std::nullopt);
  EXPECT_EQ(sanitaire::finTraitement("12/03/2010", "1e300"), "13/03/2010");
}

}  // namespace
}  // namespace korvel
