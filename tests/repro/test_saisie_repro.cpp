// The reproduction event sheets driven offscreen on small farms: the entry sheet's choice of a type
// (rows shown, implied dates, rank, sire, lambs listed), its save for each kind with the exact bytes
// of every record written and of the count files, the full and partial weanings, the refusals, the
// lambing left to the lambing sheet, the planned views' restrictions, the list of rams and its picks,
// and the correction sheet.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <memory>
#include <tuple>

#include "Coupures.h"
#include "Champs.h"
#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Conversions.h"
#include "Dates.h"
#include "Dispositions.h"
#include "EnrAgenda.h"
#include "EnrEtat.h"
#include "EnrIdentite.h"
#include "EnrLacta.h"
#include "EnrRepro.h"
#include "EnrReproducteur.h"
#include "Essai.h"
#include "Ecrans.h"
#include "EssaiBoites.h"
#include "EtatFemelles.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "GrilleFemelles.h"
#include "Grilles.h"
#include "ModuleRepro.h"
#include "ModuleSanitaire.h"
#include "Modules.h"
#include "OctetsAttendus.h"
#include "Parametres.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Repro.h"
#include "ListeDesBeliers.h"
#include "ReproListeTroupeau.h"
#include "ReproSaisie.h"
#include "ReproSaisieCons.h"
#include "Selection.h"

namespace korvel {
namespace saisie_essai {

using repro::Repro;
using repro::ListeDesBeliers;
using repro::Repro_Saisie;
using repro::Repro_Saisie_Cons;

constexpr int kIdentite = 1288, kRepro = 652, kAgenda = 274, kEtat = 246, kLacta = 86, kReproducteur = 2067;
const std::string kVide = "__/__/____";

// A stand-in for the lambing sheet, for the tests that look at the event sheet alone; forgotten at
// the end.
std::shared_ptr<void> feuilleAgnelage() {
  ui::enregistrerFenetre("Repro_Entrées", [] { return new ui::Feuille; });
  return {nullptr, [](void*) { ui::retirerFenetre("Repro_Entrées"); }};
}

// An event record's bytes as the save writes it.
struct Evt {
  int n = 0, animal = 0;
  std::string nat;
  int bande = 0;
  std::string ordre, lot, categorie;
  int type = 0;
  std::string nom;
  int rang = 0;
  std::string date = kVide, voir = kVide, terme = kVide, pere, race, intervenant, observation;
  int nbAgneaux = 0, numMedic = 0;
  std::string agneaux;
};
std::string octets(const Evt& v) {
  return test::Octets()
      .e(v.n).e(v.animal).t(v.nat, 20).e(v.bande).t(v.ordre, 20).t(v.lot, 40).t(v.categorie, 40)
      .e(v.type).t(v.nom, 40).e(v.rang).t(v.date, 10).t(v.voir, 10).t(v.terme, 10).t(v.pere, 20).t("", 40)
      .t(v.race, 40).t(v.intervenant, 40).t(v.observation, 200).e(v.nbAgneaux).e(0).e(v.numMedic).e(0).e(0).e(0)
      .t("", 10).t("", 10).t(v.agneaux, 40).t("", 40)
      .str();
}
// An agenda entry's bytes.
std::string entree(int n, const std::string& date, const std::string& genre, int acte, const std::string& objet,
                   const std::string& animal, const std::string& lot, const std::string& observation = "") {
  return test::Octets().e(n).t(date, 10).t(genre, 20).e(acte).t(objet, 40).t(animal, 40).t(lot, 40).t(observation, 120).str();
}
std::string lactation(int n, const std::string& nat, int rang, const std::string& agnelage, const std::string& bis,
                      const std::string& tarissement) {
  return test::Octets().e(n).t(nat, 20).e(rang).e(0).t("", 10).t(agnelage, 10).t(bis, 10).t(tarissement, 10).t("", 10).t("", 10).str();
}

std::string enr(std::string_view fichier, int longueur, int n) { return test::enregistrement(std::string(fichier), n, longueur); }
template <class T>
std::string avec(std::string octets, std::string_view champ, const std::string& remplacement) {
  octets.replace(static_cast<std::size_t>(test::position<T>(champ)), remplacement.size(), remplacement);
  return octets;
}
std::string t(const std::string& texte, int largeur) { return test::Octets().t(texte, largeur).str(); }
std::string e(int valeur) { return test::Octets().e(valeur).str(); }

std::string evt(int n) { return enr(compteurs::Repro.fichier, kRepro, n); }
std::string agenda(int n) { return enr(compteurs::Agenda.fichier, kAgenda, n); }

class SaisieEvenement : public test::EssaiFenetres {
 protected:
  SaisieEvenement() {
    // The windows of the program, whatever an earlier test of the program registered or forgot.
    app::enregistrerModules();
    partage::DateDuJour = "01/03/2024";
  }

  // A ewe of the register with her state record (in lactation when `lactation` is 1).
  static int femelle(const std::string& numero, int destination = 0, int lactation = 0) {
    auto a = test::brebisVierge(numero);
    a.identite.Bande = 3;
    a.identite.Ordre = "Rosette";
    a.identite.Lot = "0001 Brebis";
    a.identite.Destination = static_cast<std::int16_t>(destination);
    a.identite.Origine = "GAEC du Pic";
    a.genea.Ascendant[0].NumNational = "FR7000000001";
    a.genea.Ascendant[1].NumNational = "FR7000000002";
    a.genea.Observation = "Bonne laitière";
    const int n = test::ajouterAnimal(a);
    EnrEtat s = EnrEtat::disposition().vierge();
    s.NumNational = numero;
    s.Bande = 3;
    s.Lactation = static_cast<std::int16_t>(lactation);
    s.NumLactation = lactation ? 1 : 0;
    s.DateAgnelage = lactation ? "01/01/2024" : "";
    s.Sanitaire = "Vaccin";
    test::ecrireEtat(n, s);
    return n;
  }

  static int evenement(int animal, const std::string& numero, int type, const std::string& date,
                       const std::string& voir = kVide, const std::string& terme = kVide, int rang = 0,
                       const std::string& pere = "", const std::string& agneaux = "") {
    auto x = test::evenementRepro(animal, numero, type, date, voir, terme);
    x.Lot = "0001 Brebis";
    x.Categorie = "Brebis lait";
    x.RangAgnelage = static_cast<std::int16_t>(rang);
    x.NumNationalPere = pere;
    x.RacePere = pere.empty() ? "" : "Lacaune Lait";
    x.IdentitesAgneaux = agneaux;
    x.NbAgneaux = static_cast<std::int16_t>(agneaux.size() / 6);
    return test::ajouterEvenementRepro(x);
  }

  static int rdv(const std::string& date, const std::string& genre, int acte, const std::string& objet,
                 const std::string& animal) {
    const int n = test::ajouterEntreeAgenda(date, genre, objet, animal, "0001 Brebis");
    FichierEnregistrements<EnrAgenda> f{std::string(compteurs::Agenda.fichier)};
    EnrAgenda x = f.lire(n);
    x.NumActe = static_cast<std::int16_t>(acte);
    EXPECT_TRUE(f.ecrire(n, x));
    return n;
  }

  static int agneau(const std::string& numero, const std::string& mere) {
    auto a = test::animalVierge(numero);
    a.identite.Sexe = "M";
    a.genea.Ascendant[0].NumNational = mere;
    return test::ajouterAnimal(a);
  }

  Repro* ouvrirRepro() {
    repro_ = qobject_cast<Repro*>(ui::afficher("Repro"));
    EXPECT_TRUE(repro_);
    test::traiterEvenements();
    return repro_;
  }

  // The females into the reproduction window's Grid2, then its right button on row `ligne`.
  Repro_Saisie* saisie(const std::vector<int>& femelles, int ligne = 1) {
    if (!repro_) ouvrirRepro();
    ui::Grille liste;
    liste.setColonnes(kColonnesFemelles);
    ui::afficherFemelles(liste, lignesFemelles(femelles, partage::DateDuJour.toStdString()));
    liste.setLigne(1);
    liste.setLigneSel(static_cast<int>(femelles.size()));
    ui::AjouterASelection(liste, *repro_->grille2(), {14, 15});
    // Column 1: her last event, as the ewe list sets it.
    ui::Grille* g = repro_->grille2();
    const FichierEnregistrements<EnrRepro> evenements{std::string(compteurs::Repro.fichier)};
    for (int r = 1; r < g->lignes(); ++r)
      for (int n = lireCompteur(compteurs::Repro); n >= 1; --n)
        if (QString::number(evenements.lire(n).NumAnimal) == g->texte(r, 0)) {
          g->setTexte(r, 1, QString::number(n));
          break;
        }
    repro_->grille2()->setLigne(ligne);
    repro_->grille2()->setLigneSel(ligne);
    repro_->OuvrirSaisieRepro();
    test::traiterEvenements();
    return qobject_cast<Repro_Saisie*>(ui::fenetre("Repro_Saisie"));
  }

  static void choisirType(QWidget* s, int k) { test::controle<QRadioButton>(s, QStringLiteral("Option1_%1").arg(k))->click(); }
  static QString boite(QWidget* s, const QString& nom) { return test::texteBoite(test::controle(s, nom)); }
  static bool montre(QWidget* s, const QString& nom) { return !test::controle(s, nom)->isHidden(); }
  static void enregistrer(QWidget* s, int b = 0) { test::cliquer(s, QStringLiteral("Command1_%1").arg(b)); test::traiterEvenements(); }
  // The save of a sheet whose date box has just refused what was typed: the click right after the
  // refusal only lets the breeder see it, the next one saves.
  void enregistrerApresRefus(QWidget* s, const char* nom) {
    messages().journal.clear();
    enregistrer(s);
    if (ui::estChargee(nom) && messages().journal.empty()) enregistrer(s);
  }

  // Every data file a save may write, to check that a refusal writes nothing.
  static std::string donnees() {
    std::string o;
    for (std::string_view f : {std::string_view(compteurs::Repro.fichier), std::string_view(compteurs::Repro.chemin),
                               std::string_view(compteurs::Agenda.fichier), std::string_view(compteurs::Agenda.chemin),
                               std::string_view(chemins::Etat), std::string_view(chemins::Identites),
                               std::string_view(compteurs::Lacta.fichier), std::string_view(compteurs::Lacta.chemin),
                               std::string_view(compteurs::ReproFem.fichier), std::string_view(compteurs::ReproFem.chemin)})
      o += test::octets(std::string(f)) + "|";
    return o;
  }

  Repro* repro_ = nullptr;
};

// --- The choice of a type ---------------------------------------------------------------------------

TEST_F(SaisieEvenement, TheTypeChoiceShowsTheRowsAndProposesTheImpliedDates) {
  const int f = femelle("FR4000000001");
  evenement(f, "FR4000000001", 3, "01/10/2023", "18/10/2023", "23/02/2024", 0, "FR9000000007");
  evenement(f, "FR4000000001", 6, "01/12/2023", kVide, kVide, 2);
  Repro_Saisie* s = saisie({f});
  ASSERT_TRUE(s);
  const auto entrees = feuilleAgnelage();
  s->chargement();  // the lambing sheet is built from now on
  EXPECT_EQ(s->windowTitle(), "Trevane - Korvel - Reproduction - Saisie d'événement");
  EXPECT_EQ(test::controle<QGroupBox>(s, "Frame1")->title(), "FR4000000001");
  EXPECT_EQ(boite(s, "MaskEdBoxDate_0"), "01/03/2024");
  EXPECT_EQ(s->typeChoisi(), 0);

  struct Cas {
    int k;
    const char* nom;
    bool voir;
    const char* legende;
    const char* dateVoir;
    bool terme;
    const char* dateTerme;
    bool rang;
    bool agneaux;
    bool beliers;
  };
  // The first-run delays: heat return 17 days, gestation 145, weaning 60.
  const Cas cas[] = {
      {1, "Chaleurs", true, " Voir le", "18/03/2024", false, "__/__/____", false, false, false},
      {2, "Insémination", true, " Voir le", "18/03/2024", true, "24/07/2024", false, false, true},
      {3, "Lutte libre", true, " Voir le", "18/03/2024", true, "24/07/2024", false, false, true},
      {4, "Monte en main", true, " Voir le", "18/03/2024", true, "24/07/2024", false, false, true},
      {5, "Retour", true, " Voir le", "18/03/2024", false, "__/__/____", false, false, false},
      {6, "Gestation", false, " Voir le", "__/__/____", true, "__/__/____", false, false, false},
      {7, "Avortement", false, " Voir le", "__/__/____", false, "__/__/____", true, false, false},
      {8, "Sevrage", false, " Voir le", "__/__/____", false, "__/__/____", false, true, false},
      {9, "Agnelage", true, " Sevrage le", "30/04/2024", false, "__/__/____", true, false, false},
      {10, "Synchro", false, " Voir le", "__/__/____", false, "__/__/____", false, false, false},
  };
  for (const Cas& c : cas) {
    ui::decharger("Repro_ListeTaureaux");
    choisirType(s, c.k);
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(s->typeChoisi(), c.k);
    EXPECT_EQ(boite(s, "Text0_0"), c.nom);
    EXPECT_EQ(montre(s, "MaskEdBoxDate_1"), c.voir);
    EXPECT_EQ(montre(s, "Label_1"), c.voir);
    EXPECT_EQ(montre(s, "CommandDate_1"), c.voir);
    if (c.voir) {
      EXPECT_EQ(boite(s, "Label_1"), c.legende);
    }
    EXPECT_EQ(boite(s, "MaskEdBoxDate_1"), c.dateVoir);
    EXPECT_EQ(montre(s, "MaskEdBoxDate_2"), c.terme);
    EXPECT_EQ(boite(s, "MaskEdBoxDate_2"), c.dateTerme);
    EXPECT_EQ(montre(s, "TextRg"), c.rang);
    EXPECT_EQ(montre(s, "LabelRg"), c.rang);
    // The rank of her last event plus one, set afresh at each choice.
    if (c.rang) {
      EXPECT_EQ(boite(s, "TextRg"), "3");
    }
    EXPECT_EQ(montre(s, "FrameAgneaux"), c.agneaux);
    EXPECT_EQ(ui::estChargee("Repro_ListeTaureaux"), c.beliers);
    // The sire of a lambing: the ram of her latest event that names one.
    EXPECT_EQ(boite(s, "Text0_1"), c.k == 9 ? "FR9000000007" : "");
    EXPECT_EQ(boite(s, "Text0_3"), c.k == 9 ? "Lacaune Lait" : "");
    EXPECT_EQ(montre(s, "Text0_1"), c.k == 9);
  }
  // Changing the date recomputes the heat check of a heat, and the planned weaning of a lambing
  // while it holds the date computed from the event date; a weaning date typed is kept.
  choisirType(s, 9);
  test::saisir(s->date(0), "05032024");
  EXPECT_EQ(boite(s, "MaskEdBoxDate_1"), "04/05/2024");
  test::saisir(s->date(0), "01032024");
  EXPECT_EQ(boite(s, "MaskEdBoxDate_1"), "30/04/2024");
  test::saisir(s->date(1), "15052024");
  test::saisir(s->date(0), "05032024");
  EXPECT_EQ(boite(s, "MaskEdBoxDate_1"), "15/05/2024");
  choisirType(s, 5);
  choisirType(s, 9);  // chosen again: computed again, and followed again
  EXPECT_EQ(boite(s, "MaskEdBoxDate_1"), "04/05/2024");
  test::saisir(s->date(0), "06032024");
  EXPECT_EQ(boite(s, "MaskEdBoxDate_1"), "05/05/2024");
  choisirType(s, 6);
  test::saisir(s->date(0), "10032024");
  EXPECT_EQ(boite(s, "MaskEdBoxDate_1"), "27/03/2024");  // hidden, filled and saved
  choisirType(s, 1);
  test::saisir(s->date(0), "12051999");
  EXPECT_EQ(boite(s, "MaskEdBoxDate_1"), "27/03/2024");  // a year before 2000 recomputes nothing
}

TEST_F(SaisieEvenement, TheRankTakesDigitsOnlyAndNothingAbove32767) {
  const int f = femelle("FR4000000001");
  Repro_Saisie* s = saisie({f});
  ASSERT_TRUE(s);
  choisirType(s, 7);
  EXPECT_EQ(boite(s, "TextRg"), "1");  // no rank yet: the first abortion is rank 1
  auto* rang = test::controle<QLineEdit>(s, "TextRg");
  rang->clear();
  test::taper(rang, "40000");
  EXPECT_EQ(rang->text(), "4000");
  EXPECT_EQ(messages().bips, 1);
  test::touche(rang, Qt::Key_Backspace);
  EXPECT_EQ(rang->text(), "");
  test::taper(rang, "32767");
  EXPECT_EQ(rang->text(), "32767");
}

TEST_F(SaisieEvenement, AWeaningListsTheLambsOfTheLambingOfHerRow) {
  const int f = femelle("FR4000000001", 0, 1);
  const int l = evenement(f, "FR4000000001", 9, "01/01/2024", "01/03/2024", kVide, 1, "", "00012       00013 ");
  Repro_Saisie* s = saisie({f});
  ASSERT_TRUE(s);
  EXPECT_EQ(partage::NumReproCourant, l);
  choisirType(s, 8);
  ASSERT_EQ(s->agneaux()->count(), 2);
  EXPECT_EQ(s->agneaux()->item(0)->text(), "00012");
  EXPECT_EQ(s->agneaux()->item(1)->text(), "00013");
  EXPECT_EQ(s->agneauxListes()->count(), 2);
  // Delete with no lamb selected changes nothing; with one, removes it from the first list only.
  s->agneaux()->clearSelection();
  test::touche(s->agneaux(), Qt::Key_Delete);
  EXPECT_EQ(s->agneaux()->count(), 2);
  s->agneaux()->setCurrentRow(0);
  test::touche(s->agneaux(), Qt::Key_Delete);
  ASSERT_EQ(s->agneaux()->count(), 1);
  EXPECT_EQ(s->agneaux()->item(0)->text(), "00013");
  EXPECT_EQ(s->agneauxListes()->count(), 2);
}

// --- The saves ---------------------------------------------------------------------------------------

TEST_F(SaisieEvenement, AMatingForTwoFemalesWritesTheirEventsAgendaAndCounts) {
  const int a = femelle("FR4000000001");
  const int b = femelle("FR4000000002");
  // A's two earlier matings: the one of the highest record number keeps the expected lambing that
  // the new event supersedes; her weaning, reproduction plan and old plan entries stay.
  const int ancien = evenement(a, "FR4000000001", 2, "01/10/2023", "18/10/2023", "23/02/2024");
  const int plusAncien = evenement(a, "FR4000000001", 2, "01/09/2023", "18/09/2023", "23/01/2024");
  evenement(a, "FR4000000001", 6, "01/11/2023");  // her last event: a check, which keeps no lambing
  rdv("18/10/2023", "Repro", ancien, "Retour", "FR4000000001");
  rdv("23/02/2024", "Repro", ancien, "Agnelage", "FR4000000001");
  rdv("13/10/2023", "PSG", ancien, "12 Vermifuge - Vitamines A, D et E", "FR4000000001");
  rdv("01/05/2024", "Repro", 1, "Sevrage", "FR4000000001");
  rdv("13/10/2023", "PSS", ancien, "12 Retrait éponge", "FR4000000001");
  rdv("13/10/2023", "PSG", ancien, "Ancien vermifuge", "FR4000000001");
  rdv("18/10/2023", "Repro", 9, "Retour", "FR4000000002x");
  const std::string avantAgenda = test::octets(std::string(compteurs::Agenda.fichier));
  const std::string avantAncien = evt(ancien), avantPlusAncien = evt(plusAncien);

  Repro_Saisie* s = saisie({a, b});
  ASSERT_TRUE(s);
  choisirType(s, 3);
  test::saisir(test::controle<QLineEdit>(s, "Text0_1"), "FR9000000007");
  test::saisir(test::controle<QLineEdit>(s, "Text0_3"), "Texel");
  test::controle<QComboBox>(s, "Combo1_0")->setEditText("Dr Martin");
  test::controle<QTextEdit>(s, "RichTextBox_0")->setPlainText("Bélier de Jean");
  enregistrer(s);
  EXPECT_TRUE(messages().journal.empty());

  // The superseded expected lambing cleared, the older mating's kept.
  EXPECT_EQ(evt(plusAncien), avec<EnrRepro>(avantPlusAncien, "DateTerme", t(kVide, 10)));
  EXPECT_EQ(evt(ancien), avantAncien);
  Evt v;
  v.bande = 3;
  v.ordre = "Rosette";
  v.lot = "0001 Brebis";
  v.categorie = "Brebis lait";
  v.type = 3;
  v.nom = "Lutte libre";
  v.date = "01/03/2024";
  v.voir = "18/03/2024";
  v.terme = "24/07/2024";
  v.pere = "FR9000000007";
  v.race = "Texel";
  v.intervenant = "Dr Martin";
  v.observation = "Bélier de Jean";
  v.n = 4, v.animal = a, v.nat = "FR4000000001";
  EXPECT_EQ(evt(4), octets(v));
  v.n = 5, v.animal = b, v.nat = "FR4000000002";
  EXPECT_EQ(evt(5), octets(v));
  EXPECT_EQ(lireCompteur(compteurs::Repro), 5);

  // A's superseded entries cancelled; then each female's "Retour", "Agnelage" and plan entry.
  const auto annulee = [&](int n) {
    return avec<EnrAgenda>(avantAgenda.substr(static_cast<std::size_t>((n - 1) * kAgenda), kAgenda), "Genre", t("@@@", 20));
  };
  EXPECT_EQ(agenda(1), annulee(1));
  EXPECT_EQ(agenda(2), annulee(2));
  EXPECT_EQ(agenda(3), annulee(3));
  for (int n = 4; n <= 7; ++n) EXPECT_EQ(agenda(n), avantAgenda.substr(static_cast<std::size_t>((n - 1) * kAgenda), kAgenda)) << n;
  const std::string obs = "Bélier de Jean";
  EXPECT_EQ(agenda(8), entree(8, "18/03/2024", "Repro", 4, "Retour", "FR4000000001", "0001 Brebis", obs));
  EXPECT_EQ(agenda(9), entree(9, "24/07/2024", "Repro", 4, "Agnelage", "FR4000000001", "0001 Brebis", obs));
  EXPECT_EQ(agenda(10), entree(10, "13/03/2024", "PSG", 4, "12 Vermifuge - Vitamines A, D et E", "FR4000000001", "0001 Brebis", obs));
  EXPECT_EQ(agenda(11), entree(11, "18/03/2024", "Repro", 5, "Retour", "FR4000000002", "0001 Brebis", obs));
  EXPECT_EQ(agenda(12), entree(12, "24/07/2024", "Repro", 5, "Agnelage", "FR4000000002", "0001 Brebis", obs));
  EXPECT_EQ(agenda(13), entree(13, "13/03/2024", "PSG", 5, "12 Vermifuge - Vitamines A, D et E", "FR4000000002", "0001 Brebis", obs));
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 13);

  // The sheet closed, the reproduction window reloaded with an empty selection.
  EXPECT_FALSE(ui::estChargee("Repro_Saisie"));
  EXPECT_FALSE(ui::estChargee("Repro_ListeTaureaux"));
  EXPECT_EQ(repro_->grille2()->lignes(), 2);
  EXPECT_EQ(repro_->grille2()->texte(1, 0), "");
}

// A national number with a character beyond ASCII (stored in Windows-1252) is found in the agenda
// and among the events as a plain one is: her superseded entry cancelled, her expected lambing
// cleared; the entry of a number that only looks like hers stays.
TEST_F(SaisieEvenement, AFemaleWhoseNumberIsNotPlainAsciiHasHerEntriesAndExpectedLambingFound) {
  const std::string nat = "FRÉ000000001";
  const int a = femelle(nat);
  const int ancien = evenement(a, nat, 2, "01/10/2023", "18/10/2023", "23/02/2024");
  rdv("18/10/2023", "Repro", 9, "Retour", "FRE000000001");
  rdv("18/10/2023", "Repro", ancien, "Retour", nat);
  const std::string avantAgenda = test::octets(std::string(compteurs::Agenda.fichier));
  const std::string avantAncien = evt(ancien);

  Repro_Saisie* s = saisie({a});
  ASSERT_TRUE(s);
  choisirType(s, 3);
  enregistrer(s);
  EXPECT_TRUE(messages().journal.empty());

  EXPECT_EQ(evt(ancien), avec<EnrRepro>(avantAncien, "DateTerme", t(kVide, 10)));
  EXPECT_EQ(agenda(1), avantAgenda.substr(0, kAgenda));
  EXPECT_EQ(agenda(2), avec<EnrAgenda>(avantAgenda.substr(kAgenda, kAgenda), "Genre", t("@@@", 20)));
}

TEST_F(SaisieEvenement, EachKindWritesOneEventPerFemaleInGridOrder) {
  struct Cas {
    int k;
    const char* nom;
    const char* voir;
    const char* terme;
    int rang;
  };
  const Cas cas[] = {{1, "Chaleurs", "18/03/2024", "__/__/____", 0},     {2, "Insémination", "18/03/2024", "24/07/2024", 0},
                     {4, "Monte en main", "18/03/2024", "24/07/2024", 0}, {5, "Retour", "18/03/2024", "__/__/____", 0},
                     {6, "Gestation", "__/__/____", "__/__/____", 0},     {7, "Avortement", "__/__/____", "__/__/____", 1},
                     {8, "Sevrage", "__/__/____", "__/__/____", 0},       {10, "Synchro", "__/__/____", "__/__/____", 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string n1 = "FR40000003" + std::to_string(10 + c.k), n2 = "FR40000004" + std::to_string(10 + c.k);
    const int a = femelle(n1, 0, 1), b = femelle(n2, 0, 1);
    const int avant = lireCompteur(compteurs::Repro);
    Repro_Saisie* s = saisie({a, b});
    ASSERT_TRUE(s);
    choisirType(s, c.k);
    enregistrer(s);
    EXPECT_TRUE(messages().journal.empty());
    ASSERT_EQ(lireCompteur(compteurs::Repro), avant + 2);
    Evt v;
    v.bande = 3, v.ordre = "Rosette", v.lot = "0001 Brebis", v.categorie = "Brebis lait";
    v.type = c.k, v.nom = c.nom, v.rang = c.rang, v.date = "01/03/2024", v.voir = c.voir, v.terme = c.terme;
    v.n = avant + 1, v.animal = a, v.nat = n1;
    EXPECT_EQ(evt(avant + 1), octets(v));
    v.n = avant + 2, v.animal = b, v.nat = n2;
    EXPECT_EQ(evt(avant + 2), octets(v));
    // An abortion opens a lactation, a weaning closes hers.
    const EnrEtat e = FichierEnregistrements<EnrEtat>(chemins::Etat).lire(b);
    EXPECT_EQ(e.Lactation, c.k == 7 ? 1 : c.k == 8 ? -1 : 1);
    EXPECT_EQ(repro_->grille2()->lignes(), 2);
  }
}

TEST_F(SaisieEvenement, TheSheetsFitTheScreenAndCutNoCaption) {
  const int a = femelle("FR4000000001");
  const int n = evenement(a, "FR4000000001", 3, "01/02/2024");
  Repro_Saisie* s = saisie({a});
  ASSERT_TRUE(s);
  choisirType(s, 3);
  repro_->grille1()->setLignes(2);
  repro_->grille1()->setTexte(1, 0, QString::number(n));
  repro_->grille1()->setLigneSel(1);
  QWidget* c = ui::afficher("Repro_Saisie_Cons");
  test::traiterEvenements();
  for (QWidget* f : {static_cast<QWidget*>(s), c, ui::fenetre("Repro_ListeTaureaux")}) {
    ASSERT_TRUE(f);
    SCOPED_TRACE(f->objectName().toStdString());
    EXPECT_LE(f->frameGeometry().right(), 1280);
    EXPECT_LE(f->frameGeometry().bottom(), 720);
    for (QWidget* w : f->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(f)) continue;
      if (auto* b = qobject_cast<QPushButton*>(w)) {
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 4) << w->objectName().toStdString();
      } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QLabel*>(w)) {
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
      }
    }
  }
}

TEST_F(SaisieEvenement, PlansFollowTheirSwitches) {
  struct Cas {
    int type;
    std::vector<long> plans;
    std::vector<std::string> objets;
    std::vector<std::string> genres;
  };
  const Cas cas[] = {
      {10, {1, 1, 1, 1}, {"12 Retrait éponge", "13 Chaleurs synchro"}, {"PSS", "PSS"}},
      {10, {1, 1, 1, 0}, {}, {}},
      {2, {0, 1, 1, 1}, {"Retour", "Agnelage"}, {"Repro", "Repro"}},
      {1, {1, 1, 1, 1}, {"Chaleurs"}, {"Repro"}},
      {5, {1, 1, 1, 1}, {"Retour"}, {"Repro"}},
      {6, {1, 1, 1, 1}, {}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    std::vector<ValeurParametre> v;
    for (long x : c.plans) v.push_back(ValeurParametre::nombre(x));
    ASSERT_TRUE(ecrireParametres(chemins::Plans, v));
    const int agendaAvant = lireCompteur(compteurs::Agenda);
    const int f = femelle("FR40000001" + std::to_string(10 + c.type) + std::to_string(c.plans[3]));
    Repro_Saisie* s = saisie({f});
    ASSERT_TRUE(s);
    choisirType(s, c.type);
    enregistrer(s);
    const int n = lireCompteur(compteurs::Repro);
    ASSERT_EQ(lireCompteur(compteurs::Agenda), agendaAvant + static_cast<int>(c.objets.size()));
    for (std::size_t i = 0; i < c.objets.size(); ++i) {
      const EnrAgenda x = FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier)).lire(agendaAvant + 1 + static_cast<int>(i));
      EXPECT_EQ(x.Genre, c.genres[i]);
      EXPECT_EQ(x.Objet, c.objets[i]);
      EXPECT_EQ(x.NumActe, n);
      if (c.type == 10) {
        EXPECT_EQ(x.DateRdv, i == 0 ? "13/03/2024" : "14/03/2024");
      }
    }
  }
}

TEST_F(SaisieEvenement, AnAbortionOpensALactationAndSetsTheCategoryByDestination) {
  const int a = femelle("FR4000000001", 1);
  evenement(a, "FR4000000001", 9, "01/03/2023", kVide, kVide, 2);
  rdv("30/04/2023", "Repro", 1, "Agnelage", "FR4000000001");
  const std::string identite = enr(chemins::Identites, kIdentite, a), etat = enr(chemins::Etat, kEtat, a);
  Repro_Saisie* s = saisie({a});
  ASSERT_TRUE(s);
  choisirType(s, 7);
  EXPECT_EQ(boite(s, "TextRg"), "3");
  enregistrer(s);
  EXPECT_EQ(enr(chemins::Identites, kIdentite, a), avec<EnrIdentite>(identite, "Categorie", t("Brebis viande", 40)));
  std::string attendu = avec<EnrEtat>(etat, "Lactation", e(1));
  attendu = avec<EnrEtat>(attendu, "NumLactation", e(3));
  attendu = avec<EnrEtat>(attendu, "DateAgnelage", t("01/03/2024", 10));
  EXPECT_EQ(enr(chemins::Etat, kEtat, a), attendu);
  // Dry-off: the heat-return delay less two days.
  EXPECT_EQ(enr(compteurs::Lacta.fichier, kLacta, 1), lactation(1, "FR4000000001", 3, "01/03/2024", "", "16/03/2024"));
  EXPECT_EQ(lireCompteur(compteurs::Lacta), 1);
  Evt v;
  v.n = 2, v.animal = a, v.nat = "FR4000000001", v.bande = 3, v.ordre = "Rosette", v.lot = "0001 Brebis";
  v.categorie = "Brebis lait", v.type = 7, v.nom = "Avortement", v.rang = 3, v.date = "01/03/2024";
  EXPECT_EQ(evt(2), octets(v));
  EXPECT_EQ(FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier)).lire(1).Genre, "@@@");
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 1);
}

TEST_F(SaisieEvenement, ALambingIsTheSheetFemalesAloneAndTheLambingSheetTakesOverWithNothingWritten) {
  const auto entrees = feuilleAgnelage();
  const int a = femelle("FR4000000001");
  const int b = femelle("FR4000000002");
  evenement(a, "FR4000000001", 3, "01/10/2023", "18/10/2023", "23/02/2024", 1, "FR9000000007");
  Repro_Saisie* s = saisie({a, b});
  ASSERT_TRUE(s);
  // Two females: the question names the sheet's female; Yes keeps the choice.
  messages().reponses.push_back(true);
  choisirType(s, 9);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(textesAffiches().front(),
            "Attention ! Vous ne pouvez enregistrer un agnelage que sur une seule brebis à la fois\r"
            "Confirmer l'enregistrement pour la brebis FR4000000001 ?");
  EXPECT_EQ(boite(s, "TextRg"), "2");
  // The lambing is one save, the lambing sheet's: this sheet writes nothing and hands over, staying
  // open for it (the records of a completed lambing are tested with the lambing sheet).
  const std::string avant = donnees();
  enregistrer(s);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(donnees(), avant);
  EXPECT_TRUE(ui::estChargee("Repro_Saisie"));
  EXPECT_TRUE(ui::estChargee("Repro_Entrées"));
  EXPECT_EQ(repro_->grille2()->lignes(), 3);
  // A new click only shows the lambing sheet again.
  ui::decharger("Repro_Entrées");
  enregistrer(s);
  EXPECT_EQ(donnees(), avant);
  EXPECT_TRUE(ui::estChargee("Repro_Entrées"));
  // A rank the lambing cannot take is refused here already.
  s->rang()->setText("40000");
  ui::decharger("Repro_Entrées");
  enregistrer(s);
  EXPECT_EQ(textesAffiches().back(), "RANG AGNELAGE - Nombre incorrect");
  EXPECT_FALSE(ui::estChargee("Repro_Entrées"));
}

TEST_F(SaisieEvenement, LambingNeedsTheLambingSheetAndNoAnswerClosesTheSheet) {
  const int a = femelle("FR4000000001");
  const int b = femelle("FR4000000002");
  // Without the lambing sheet a lambing cannot be recorded; without the intervention sheet no
  // event is saved with an intervention.
  ui::retirerFenetre("Repro_Entrées");
  ui::retirerFenetre("Repro_Interventions");
  Repro_Saisie* s = saisie({a, b});
  ASSERT_TRUE(s);
  EXPECT_FALSE(test::controle(s, "Option1_9")->isEnabled());
  EXPECT_FALSE(test::controle(s, "Command1_1")->isEnabled());
  ui::decharger("Repro_Saisie");
  const auto entrees = feuilleAgnelage();
  s = saisie({a, b});
  ASSERT_TRUE(s);
  EXPECT_TRUE(test::controle(s, "Option1_9")->isEnabled());
  const std::string avant = donnees();
  choisirType(s, 9);  // No
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Repro_Saisie"));
  EXPECT_EQ(donnees(), avant);
}

// The ewe of a lambing with two lambs (their dam her) and a lamb of another ewe whose number ends
// the same way.
struct PorteeSaisie {
  int mere = 0, agnelage = 0, lacta = 0;
  std::vector<int> agneaux;
  int intrus = 0;
};

class SevrageSaisie : public SaisieEvenement {
 protected:
  PorteeSaisie portee(const std::string& nat, int lactation = 1) {
    PorteeSaisie p;
    p.mere = femelle(nat, 0, lactation);
    EnrLacta l = EnrLacta::disposition().vierge();
    l.NumNational = nat;
    l.NumLactation = 1;
    l.DateAgnelage = "01/01/2024";
    l.DateTarissement = "16/01/2024";
    p.lacta = test::ajouterLactation(l);
    const std::string court = nat.substr(nat.size() - 3);
    p.agneaux = {agneau("FR41000" + court + "01", nat), agneau("FR41000" + court + "02", nat)};
    p.intrus = agneau("FR42000" + court + "01", "FR4999999999");
    p.agnelage = evenement(p.mere, nat, 9, "01/01/2024", "01/03/2024", kVide, 1, "",
                           court + "01 " + court + "02 ");
    rdv("01/03/2024", "Repro", p.agnelage, "Sevrage", nat);
    return p;
  }
};

TEST_F(SevrageSaisie, AFullWeaningWeansTheEweAndHerLambs) {
  const PorteeSaisie p = portee("FR4000000001");
  const std::string etat = enr(chemins::Etat, kEtat, p.mere), agnelage = evt(p.agnelage);
  const std::string lambs[2] = {enr(chemins::Identites, kIdentite, p.agneaux[0]), enr(chemins::Identites, kIdentite, p.agneaux[1])};
  const std::string intrus = enr(chemins::Identites, kIdentite, p.intrus), lacta = enr(compteurs::Lacta.fichier, kLacta, p.lacta);
  Repro_Saisie* s = saisie({p.mere});
  ASSERT_TRUE(s);
  choisirType(s, 8);
  ASSERT_EQ(s->agneaux()->count(), 2);
  enregistrer(s);
  EXPECT_TRUE(messages().journal.empty());
  std::string attendu = avec<EnrEtat>(etat, "Lactation", e(-1));
  attendu = avec<EnrEtat>(attendu, "DateAgnelage", t("", 10));
  EXPECT_EQ(enr(chemins::Etat, kEtat, p.mere), attendu);
  EXPECT_EQ(enr(compteurs::Lacta.fichier, kLacta, p.lacta), avec<EnrLacta>(lacta, "DateControleBis", t("01/03/2024", 10)));
  EXPECT_EQ(FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier)).lire(1).Genre, "@@@");
  Evt v;
  v.n = p.agnelage + 1, v.animal = p.mere, v.nat = "FR4000000001", v.bande = 3, v.ordre = "Rosette";
  v.lot = "0001 Brebis", v.categorie = "Brebis lait", v.type = 8, v.nom = "Sevrage", v.date = "01/03/2024";
  v.rang = 1;  // the rank of her last event, which the sheet holds
  EXPECT_EQ(evt(p.agnelage + 1), octets(v));
  EXPECT_EQ(evt(p.agnelage), avec<EnrRepro>(agnelage, "IdentitesAgneaux", t("", 40)));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(enr(chemins::Identites, kIdentite, p.agneaux[i]), avec<EnrIdentite>(lambs[i], "Sevre", e(1)));
  // A lamb of another dam whose number ends the same way is not touched.
  EXPECT_EQ(enr(chemins::Identites, kIdentite, p.intrus), intrus);
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 1);
}

TEST_F(SevrageSaisie, APartialWeaningKeepsTheEweAndTheLambsLeft) {
  const PorteeSaisie p = portee("FR4000000001");
  const std::string etat = enr(chemins::Etat, kEtat, p.mere), agnelage = evt(p.agnelage);
  const std::string lacta = enr(compteurs::Lacta.fichier, kLacta, p.lacta), agendaAvant = agenda(1);
  const std::string second = enr(chemins::Identites, kIdentite, p.agneaux[1]), premier = enr(chemins::Identites, kIdentite, p.agneaux[0]);
  Repro_Saisie* s = saisie({p.mere});
  ASSERT_TRUE(s);
  choisirType(s, 8);
  s->agneaux()->setCurrentRow(1);
  test::touche(s->agneaux(), Qt::Key_Backspace);
  enregistrer(s);
  EXPECT_EQ(enr(chemins::Etat, kEtat, p.mere), etat);
  EXPECT_EQ(enr(compteurs::Lacta.fichier, kLacta, p.lacta), lacta);
  EXPECT_EQ(agenda(1), agendaAvant);
  EXPECT_EQ(FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(p.agnelage + 1).TypeEvenement, 8);
  EXPECT_EQ(evt(p.agnelage), avec<EnrRepro>(agnelage, "IdentitesAgneaux", t("00102 ", 40)));
  EXPECT_EQ(enr(chemins::Identites, kIdentite, p.agneaux[0]), avec<EnrIdentite>(premier, "Sevre", e(1)));
  EXPECT_EQ(enr(chemins::Identites, kIdentite, p.agneaux[1]), second);
}

TEST_F(SevrageSaisie, AWeaningRefusedForAFemaleNotInLactationWritesNothingForHer) {
  const PorteeSaisie p = portee("FR4000000001", -1);
  const int autre = femelle("FR4000000002", 0, 1);
  const std::string etat = enr(chemins::Etat, kEtat, p.mere), agendaAvant = agenda(1);
  Repro_Saisie* s = saisie({p.mere, autre});
  ASSERT_TRUE(s);
  choisirType(s, 8);
  enregistrer(s);
  EXPECT_EQ(textesAffiches(), QStringList{"Cet animal n'est pas enregistré en lactation - Sevrage impossible"});
  // Her state, her planned weaning and her record untouched; the other ewe recorded.
  EXPECT_EQ(enr(chemins::Etat, kEtat, p.mere), etat);
  EXPECT_EQ(agenda(1), agendaAvant);
  EXPECT_EQ(lireCompteur(compteurs::Repro), p.agnelage + 1);
  EXPECT_EQ(FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(p.agnelage + 1).NumNational, "FR4000000002");
  EXPECT_EQ(FichierEnregistrements<EnrEtat>(chemins::Etat).lire(autre).Lactation, -1);
  // The lambs listed are weaned all the same.
  for (int a : p.agneaux) EXPECT_EQ(FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(a).Sevre, 1);
}

TEST_F(SevrageSaisie, WithoutALambingOfHerRowNoLambIsListedAndNoLambingRewritten) {
  const PorteeSaisie p = portee("FR4000000001");
  evenement(p.mere, "FR4000000001", 1, "15/02/2024");  // her last event is no lambing
  const std::string avant = test::octets(std::string(compteurs::Repro.fichier));
  Repro_Saisie* s = saisie({p.mere});
  ASSERT_TRUE(s);
  EXPECT_EQ(partage::NumReproCourant, 0);
  choisirType(s, 8);
  EXPECT_EQ(s->agneaux()->count(), 0);
  enregistrer(s);
  EXPECT_EQ(test::octets(std::string(compteurs::Repro.fichier)).substr(0, avant.size()), avant);
  for (int a : p.agneaux) EXPECT_EQ(FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(a).Sevre, 0);
  EXPECT_EQ(FichierEnregistrements<EnrEtat>(chemins::Etat).lire(p.mere).Lactation, -1);
}

TEST_F(SaisieEvenement, RefusalsWriteNothing) {
  const int a = femelle("FR4000000001");
  Repro_Saisie* s = saisie({a});
  ASSERT_TRUE(s);
  const std::string avant = donnees();
  enregistrer(s);
  EXPECT_EQ(textesAffiches(), QStringList{"Veuillez choisir un Evénement"});
  EXPECT_EQ(donnees(), avant);
  EXPECT_TRUE(ui::estChargee("Repro_Saisie"));
}

TEST_F(SaisieEvenement, ARowNamingNoAnimalIsPassedOver) {
  const int a = femelle("FR4000000001");
  Repro_Saisie* s = saisie({a});
  ASSERT_TRUE(s);
  ui::Grille* g = repro_->grille2();
  for (const char* numero : {"", "0", "99"}) {
    const int r = g->lignes();
    g->setLignes(r + 1);
    g->setTexte(r, 0, numero);
    g->setTexte(r, 2, "FR4000000099");
  }
  choisirType(s, 1);
  enregistrer(s);
  EXPECT_EQ(lireCompteur(compteurs::Repro), 1);
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 1);
  EXPECT_EQ(FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(1).NumNational, "FR4000000001");
}

// A power cut before any write of a reproduction event for two females (their events, their agenda
// entries, the counts): at the next start the folder is as before the save or as after it.
TEST_F(SaisieEvenement, APowerCutBeforeAnyWriteOfTheEventLeavesTheFolderAsBeforeItOrAfterIt) {
  const int a = femelle("FR4000000001");
  const int b = femelle("FR4000000002");
  Repro_Saisie* s = nullptr;
  const test::BilanCoupures bilan = test::couperChaqueEcriture(
      [&] {
        s = saisie({a, b});
        ASSERT_TRUE(s);
        choisirType(s, 1);
      },
      [&] { enregistrer(s); },
      [&] {
        test::traiterEvenements();
        ui::dechargerTout();
        repro_ = nullptr;
      });
  EXPECT_GE(bilan.ecritures, 4);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

TEST_F(SaisieEvenement, ASaveStoppedByAFullDiskSaysWhoIsRecordedAndTheNextClickCompletesIt) {
  const int a = femelle("FR4000000001");
  const int b = femelle("FR4000000002");
  Repro_Saisie* s = saisie({a, b});
  ASSERT_TRUE(s);
  choisirType(s, 1);
  // A's event and her entry; then B's event fails, before the counts.
  essai::echouerALEcriture(3);
  enregistrer(s);
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 1u);
  const QString m = textesAffiches().front();
  EXPECT_TRUE(m.contains("Repro.fic")) << m.toStdString();
  EXPECT_TRUE(m.contains("L'événement n'est enregistré pour aucune femelle.\rIl ne l'est qu'en partie pour : FR4000000001."))
      << m.toStdString();
  EXPECT_TRUE(ui::estChargee("Repro_Saisie"));
  EXPECT_EQ(lireCompteur(compteurs::Repro), 0);
  // The next click: B's event and entry, the events count; the agenda count fails.
  essai::echouerALEcriture(4);
  enregistrer(s);
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 2u);
  EXPECT_TRUE(textesAffiches().back().contains("CourAgenda.fic")) << textesAffiches().back().toStdString();
  EXPECT_TRUE(textesAffiches().back().contains("Il ne l'est qu'en partie pour : FR4000000001, FR4000000002."));
  EXPECT_EQ(lireCompteur(compteurs::Repro), 2);
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 0);
  enregistrer(s);
  EXPECT_EQ(messages().journal.size(), 2u);
  EXPECT_EQ(lireCompteur(compteurs::Repro), 2);
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 2);
  EXPECT_EQ(FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(2).NumNational, "FR4000000002");
  EXPECT_FALSE(ui::estChargee("Repro_Saisie"));
}

TEST_F(SaisieEvenement, TheSecondButtonSavesAlikeAndFlagsTheIntervention) {
  const int a = femelle("FR4000000001");
  ui::enregistrerFenetre("Repro_Interventions", [] { return new ui::Feuille; });
  const std::shared_ptr<void> oubli(nullptr, [](void*) { ui::retirerFenetre("Repro_Interventions"); });
  Repro_Saisie* s = saisie({a});
  ASSERT_TRUE(s);
  ASSERT_TRUE(test::controle(s, "Command1_1")->isEnabled());
  choisirType(s, 5);
  enregistrer(s, 1);
  EXPECT_EQ(partage::AvecInterventionSanitaire, -1);
  EXPECT_EQ(lireCompteur(compteurs::Repro), 1);
  EXPECT_TRUE(ui::estChargee("Repro_Interventions"));
}

// --- The planned views ---------------------------------------------------------------------------------

TEST_F(SevrageSaisie, ThePlannedWeaningsRestrictTheSheetToAWeaning) {
  const PorteeSaisie p = portee("FR4000000001");
  partage::VueSevragesPrevus = 1;
  Repro_Saisie* s = saisie({p.mere});
  ASSERT_TRUE(s);
  EXPECT_EQ(s->windowTitle(), "Trevane - Korvel - Reproduction - Saisie d'événement  Sevrage");
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(test::controle(s, QStringLiteral("Option1_%1").arg(k))->isEnabled(), k == 8) << k;
  EXPECT_EQ(s->typeChoisi(), 8);
  EXPECT_EQ(s->agneaux()->count(), 2);
}

TEST_F(SaisieEvenement, ThePlannedLambingsRoadOpensTheSheetForALambing) {
  const auto entrees = feuilleAgnelage();
  const int a = femelle("FR4000000001");
  evenement(a, "FR4000000001", 3, "01/10/2023", "18/10/2023", "23/02/2024", 1);
  ASSERT_TRUE(ui::NaviguerVersRepro(nullptr, ui::VueRepro::Agnelages));
  test::traiterEvenements();
  repro_ = qobject_cast<Repro*>(ui::fenetre("Repro"));
  auto* l = qobject_cast<repro::Repro_ListeTroupeau*>(ui::fenetre("Repro_ListeTroupeau"));
  ASSERT_TRUE(repro_ && l);
  ui::Grille* g = l->grille();
  g->setLigne(1);
  g->setLigneSel(1);
  test::boutonDroitCellule(g, 1, 2);
  test::traiterEvenements();
  auto* s = qobject_cast<Repro_Saisie*>(ui::fenetre("Repro_Saisie"));
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->windowTitle().endsWith("  Agnelage"));
  EXPECT_EQ(s->typeChoisi(), 9);
  EXPECT_EQ(boite(s, "TextRg"), "2");
  EXPECT_EQ(boite(s, "MaskEdBoxDate_1"), q(ajouterJours(s->date(0)->texte().toStdString(), 60)));
  // The lambing sheet takes over; it saves the ewe's records with the litter.
  const std::string avant = donnees();
  enregistrer(s);
  EXPECT_EQ(donnees(), avant);
  EXPECT_EQ(FichierEnregistrements<EnrEtat>(chemins::Etat).lire(a).Lactation, 0);
  EXPECT_TRUE(ui::estChargee("Repro_Saisie"));
  EXPECT_TRUE(ui::estChargee("Repro_Entrées"));
}

// --- The list of rams ------------------------------------------------------------------------------------

class ListeBeliers : public SaisieEvenement {
 protected:
  static int belier(const std::string& numero, const std::string& race, const std::string& origine = "",
                    const std::string& observation = "") {
    int n = 0;
    EXPECT_TRUE(prochainNumero(compteurs::ReproMales, n));
    EnrReproducteur r = EnrReproducteur::disposition().vierge();
    r.Numero = static_cast<std::int16_t>(n);
    r.NumNational = numero;
    r.Race = race;
    r.Origine = origine;
    r.Observation = observation;
    EXPECT_TRUE(FichierEnregistrements<EnrReproducteur>(std::string(compteurs::ReproMales.fichier)).ecrire(n, r));
    EXPECT_TRUE(ecrireCompteur(compteurs::ReproMales, n));
    return n;
  }
  // The entry sheet of a new ewe (into `s`), the event type `type` chosen on it, and the rams list
  // that choice opens (null when either is not there).
  ListeDesBeliers* ouvrirListe(int type, Repro_Saisie*& s) {
    s = saisie({femelle("FR4000000001")});
    if (!s) return nullptr;
    choisirType(s, type);
    return qobject_cast<ListeDesBeliers*>(ui::fenetre("Repro_ListeTaureaux"));
  }
  static void choisirLigne(ListeDesBeliers* l, int ligne) {
    ui::Grille* g = l->grille();
    g->setLigne(ligne);
    g->setLigneSel(ligne);
    test::boutonDroitCellule(g, 1, 1);
  }
};

TEST_F(ListeBeliers, TheListShowsTheRamsInTheirOrderAndAPickGoesToTheEntrySheet) {
  belier("FR0003", "Texel", "Ferme B", "Calme");
  belier("@@@0000", "Suffolk");
  const int deux = belier("fr0002", "Lacaune Lait", "Ferme A");
  belier("FR0001", "Ile de France");
  Repro_Saisie* s = nullptr;
  ListeDesBeliers* l = ouvrirListe(4, s);
  ASSERT_TRUE(s);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->windowTitle(), "Trevane - Korvel - Liste des Béliers");
  ui::Grille* g = l->grille();
  ASSERT_EQ(g->lignes(), 4);
  EXPECT_EQ(g->texte(1, 1), "FR0001");
  EXPECT_EQ(g->texte(2, 1), "fr0002");
  EXPECT_EQ(g->texte(3, 1), "FR0003");
  const std::vector<QString> ligne = {QString::number(deux), "fr0002", "", "Lacaune Lait", "Ferme A", ""};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(g->texte(2, c), ligne[static_cast<std::size_t>(c)]) << c;
  EXPECT_EQ(g->texte(0, 1), "N° Identification");
  EXPECT_EQ(g->texte(0, 5), "Observation");
  EXPECT_EQ(g->largeurColonne(0), 0);
  EXPECT_EQ(g->largeurColonne(5), 5500);
  EXPECT_EQ(g->couleurFond(1, 1), QColor(255, 255, 225));
  EXPECT_EQ(g->couleurFond(2, 1), QColor(Qt::white));
  // Right after the list is shown, the first ram; then another; the list stays open.
  choisirLigne(l, 1);
  EXPECT_EQ(boite(s, "Text0_1"), "FR0001");
  EXPECT_EQ(boite(s, "Text0_3"), "Ile de France");
  choisirLigne(l, 3);
  EXPECT_EQ(boite(s, "Text0_1"), "FR0003");
  EXPECT_EQ(boite(s, "Text0_3"), "Texel");
  EXPECT_TRUE(montre(s, "Text0_1") && montre(s, "Text0_3"));
  EXPECT_TRUE(ui::estChargee("Repro_ListeTaureaux"));
  enregistrer(s);
  const EnrRepro x = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(1);
  EXPECT_EQ(x.NumNationalPere, "FR0003");
  EXPECT_EQ(x.RacePere, "Texel");
}

TEST_F(ListeBeliers, AnEmptyRegisterShowsOneEmptyRowAndTheListIsRebuiltAfterItsEditor) {
  belier("@@@0001", "Texel");
  Repro_Saisie* s = nullptr;
  ListeDesBeliers* l = ouvrirListe(2, s);
  ASSERT_TRUE(s);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->grille()->lignes(), 2);
  EXPECT_EQ(l->grille()->couleurFond(1, 1), QColor(255, 255, 225));
  choisirLigne(l, 1);
  EXPECT_EQ(boite(s, "Text0_1"), "");
  // Back from the rams register editor (named in FormAppelante by "+" once it is built), a ram
  // saved there is listed.
  partage::FormAppelante = "PropAnimReproMâles";
  belier("FR0005", "Texel");
  QEvent activation(QEvent::WindowActivate);
  QApplication::sendEvent(l, &activation);
  EXPECT_EQ(partage::FormAppelante, "");
  ASSERT_EQ(l->grille()->lignes(), 2);
  EXPECT_EQ(l->grille()->texte(1, 1), "FR0005");
}

// The room each column needs is measured from the rams' bytes (accented and padded texts among
// them) and, when the list is built again, kept for the rams unchanged: it is always that of a list
// built afresh on the same register.
TEST_F(ListeBeliers, TheListBuiltAgainNeedsTheRoomOfAFreshOne) {
  belier("FR0003", "Texel", "  Ferme B", "Calme");
  const int deux = belier("fr0002", "Lacaune Lait", "Élevage Ågé", "Très  doux");
  belier("FR0001", "Ile de France");
  Repro_Saisie* s = nullptr;
  ListeDesBeliers* l = ouvrirListe(4, s);
  ASSERT_TRUE(s);
  ASSERT_TRUE(l);
  const auto besoins = [](ui::Grille* g) {
    std::vector<int> b;
    for (int c = 0; c < g->colonnes(); ++c) b.push_back(g->largeurNecessaire(c));
    return b;
  };
  // The same list made of rows decoded as they are shown, without any measure of the bytes.
  const auto attendus = [&] {
    ui::Grille temoin;
    temoin.setColonnes(l->grille()->colonnes());
    std::vector<QStringList> lignes;
    for (int r = 1; r < l->grille()->lignes(); ++r) {
      QStringList cellules;
      for (int c = 0; c < l->grille()->colonnes(); ++c) cellules << l->grille()->texte(r, c);
      lignes.push_back(cellules);
    }
    for (int c = 0; c < l->grille()->colonnes(); ++c) temoin.setTexte(0, c, l->grille()->texte(0, c));
    temoin.remplir(lignes);
    return besoins(&temoin);
  };
  EXPECT_EQ(besoins(l->grille()), attendus());
  l->RemplirListeBeliers();
  EXPECT_EQ(besoins(l->grille()), attendus());

  // A ram's remark grows, then shrinks back.
  const FichierEnregistrements<EnrReproducteur> beliers{std::string(compteurs::ReproMales.fichier)};
  for (const char* remarque : {"Bélier très calme, fils du champion de la foire de printemps", ""}) {
    EnrReproducteur r = beliers.lire(deux);
    r.Observation = remarque;
    ASSERT_TRUE(beliers.ecrire(deux, r));
    l->RemplirListeBeliers();
    EXPECT_EQ(l->grille()->texte(2, 5), QString::fromUtf8(remarque));
    EXPECT_EQ(besoins(l->grille()), attendus()) << remarque;
  }
}

// The event sheet stays above the other windows and the list of rams does not: the list is shown
// where its "+" and its rows are clear of the sheet, wherever the breeder has put the sheet, and
// again when a second mating kind shows it once more.
TEST_F(ListeBeliers, TheListOpensWhereTheSheetDoesNotCoverItsButton) {
  belier("FR0001", "Texel");
  const int a = femelle("FR4000000001");
  Repro_Saisie* s = saisie({a});
  ASSERT_TRUE(s);
  test::activer(s);
  const QRect ecran = test::kEcranPetit;
  // Where the sheet lies: as it opens, moved up over the list's own place or to the top (no room
  // then on the screen for the whole list out of the sheet's way: its "+" at least), moved right
  // and down.
  struct Place {
    QPoint coin;
    bool listeEntiere;  // the whole list clear of the sheet
  };
  for (const auto& [place, listeEntiere] :
       {Place{s->pos(), true}, Place{QPoint(s->x(), 150), false}, Place{QPoint(s->x() + 40, 20), false},
        Place{QPoint(300, 330), true}}) {
    s->move(place);
    test::traiterEvenements();
    const QRect feuille = s->frameGeometry();
    for (const int type : {2, 3}) {
      choisirType(s, type);
      test::traiterEvenements();
      auto* l = qobject_cast<ListeDesBeliers*>(ui::fenetre("Repro_ListeTaureaux"));
      ASSERT_TRUE(l && l->isVisible());
      auto* plus = test::controle<QPushButton>(l, "Command2");
      ASSERT_TRUE(plus);
      const QRect bouton(plus->mapToGlobal(QPoint(0, 0)), plus->size());
      EXPECT_FALSE(bouton.intersects(feuille)) << "sheet at " << place.x() << "," << place.y();
      if (listeEntiere) {
        EXPECT_FALSE(l->frameGeometry().intersects(feuille)) << "sheet at " << place.x() << "," << place.y();
      }
      EXPECT_TRUE(ecran.contains(l->frameGeometry())) << "sheet at " << place.x() << "," << place.y();
      EXPECT_EQ(l->windowTitle(), "Trevane - Korvel - Liste des Béliers");
    }
  }
  // Clear of the sheet, the list stays where it is.
  auto* l = ui::fenetre("Repro_ListeTaureaux");
  s->move(400, 400);
  l->move(10, 10);
  test::traiterEvenements();
  const QPoint laissee = l->pos();
  ASSERT_FALSE(l->frameGeometry().intersects(s->frameGeometry()));
  choisirType(s, 4);
  test::traiterEvenements();
  EXPECT_EQ(l->pos(), laissee);
}

// --- The correction --------------------------------------------------------------------------------------

class CorrectionRepro : public SaisieEvenement {
 protected:
  // A ewe's health intervention and two events of hers, the first linked to it, the second to none:
  // the intervention's number, then the two events'.
  std::tuple<int, int, int> evenementsAvecEtSansIntervention() {
    const int a = femelle("FR4000000001");
    EnrMedic m = test::interventionVierge(a, "FR4000000001", "01/12/2023", "Synchronisation");
    m.TypeInter = 2;
    const int k = test::ajouterIntervention(m);
    auto x = test::evenementRepro(a, "FR4000000001", 1, "01/12/2023", "18/12/2023");
    x.NumMedic = static_cast<std::int16_t>(k);
    const int avec = test::ajouterEvenementRepro(x);
    const int sans = evenement(a, "FR4000000001", 1, "02/12/2023", "19/12/2023");
    return {k, avec, sans};
  }

  // The correction sheet on event n, the selected row of the events grid.
  Repro_Saisie_Cons* corriger(int n) {
    if (!repro_) ouvrirRepro();
    ui::Grille* g = repro_->grille1();
    int r = 1;
    while (r < g->lignes() && g->texte(r, 0) != QString::number(n)) ++r;
    if (r >= g->lignes()) {
      r = 1;
      if (g->lignes() < 2) g->setLignes(2);
      g->setTexte(1, 0, QString::number(n));
      g->setTexte(1, 1, QString::number(FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(n).NumAnimal));
    }
    g->setLigne(r);
    g->setLigneSel(r);
    auto* c = qobject_cast<Repro_Saisie_Cons*>(ui::afficher("Repro_Saisie_Cons"));
    test::traiterEvenements();
    return c;
  }
};

// The dates are stored as they read, the empty box included: an event date that its box refused
// (emptied, with its beeps) or left empty is saved as "__/__/____" on the entry sheet, for every kind
// the sheet saves itself; the dates the type proposed keep what they read. A date counted from the
// event date cannot be made without it: such an agenda entry keeps an empty date.
TEST_F(SaisieEvenement, EachKindSavedWithoutADateStoresTheEmptyBox) {
  struct Cas {
    int k;
    const char* nom;
    const char* voir;
    const char* terme;
    int rang;
  };
  const Cas cas[] = {
      {1, "Chaleurs", "18/03/2024", "__/__/____", 0},    {2, "Insémination", "18/03/2024", "24/07/2024", 0},
      {3, "Lutte libre", "18/03/2024", "24/07/2024", 0}, {4, "Monte en main", "18/03/2024", "24/07/2024", 0},
      {5, "Retour", "18/03/2024", "__/__/____", 0},      {6, "Gestation", "__/__/____", "__/__/____", 0},
      {7, "Avortement", "__/__/____", "__/__/____", 1},  {8, "Sevrage", "__/__/____", "__/__/____", 0},
      {10, "Synchro", "__/__/____", "__/__/____", 0}};
  const char* const tapes[] = {"31022025", "00000000", ""};
  int i = 0;
  for (const Cas& c : cas) {
    const char* tape = tapes[i++ % 3];
    SCOPED_TRACE(std::string(c.nom) + " " + tape);
    const std::string nat = "FR40000005" + std::to_string(10 + c.k);
    const int a = femelle(nat, 0, 1);
    const int avant = lireCompteur(compteurs::Repro), entrees = lireCompteur(compteurs::Agenda);
    Repro_Saisie* s = saisie({a});
    ASSERT_TRUE(s);
    choisirType(s, c.k);
    test::activer(s);
    auto* date = test::controle(s, "MaskEdBoxDate_0");
    test::saisir(date, tape);
    EXPECT_EQ(test::texteBoite(date), "__/__/____");
    enregistrerApresRefus(s, "Repro_Saisie");
    EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
    EXPECT_FALSE(ui::estChargee("Repro_Saisie"));
    ASSERT_EQ(lireCompteur(compteurs::Repro), avant + 1);
    Evt v;
    v.n = avant + 1, v.animal = a, v.nat = nat;
    v.bande = 3, v.ordre = "Rosette", v.lot = "0001 Brebis", v.categorie = "Brebis lait";
    v.type = c.k, v.nom = c.nom, v.rang = c.rang, v.date = kVide, v.voir = c.voir, v.terme = c.terme;
    EXPECT_EQ(evt(avant + 1), octets(v));
    if (c.k == 3) {
      // The follow-ups take the dates their boxes show; the gestation plan's entry has none.
      EXPECT_EQ(agenda(entrees + 1),
                entree(entrees + 1, "18/03/2024", "Repro", avant + 1, "Retour", nat, "0001 Brebis"));
      EXPECT_EQ(agenda(entrees + 2),
                entree(entrees + 2, "24/07/2024", "Repro", avant + 1, "Agnelage", nat, "0001 Brebis"));
      EXPECT_EQ(agenda(entrees + 3),
                entree(entrees + 3, "", "PSG", avant + 1, "12 Vermifuge - Vitamines A, D et E", nat, "0001 Brebis"));
      EXPECT_EQ(lireCompteur(compteurs::Agenda), entrees + 3);
    }
    if (c.k == 7) {
      // The lactation the abortion opens starts on the empty date; its dry-off cannot be counted.
      const int l = lireCompteur(compteurs::Lacta);
      EXPECT_EQ(enr(compteurs::Lacta.fichier, kLacta, l), lactation(l, nat, 1, kVide, "", ""));
      EXPECT_EQ(FichierEnregistrements<EnrEtat>(chemins::Etat).lire(a).DateAgnelage, kVide);
    }
  }
}

// The correction stores the event date as it reads too: an impossible date emptied by its box, or
// none, is saved as "__/__/____", the event's other fields as the sheet shows them.
TEST_F(CorrectionRepro, ACorrectionWithoutADateStoresTheEmptyBox) {
  const int a = femelle("FR4000000001");
  const int n = evenement(a, "FR4000000001", 3, "01/02/2024", "18/02/2024", kVide, 4, "FR9000000007");
  for (const char* tape : {"31022025", "00000000", ""}) {
    SCOPED_TRACE(tape);
    const std::string avant = evt(n);
    Repro_Saisie_Cons* s = corriger(n);
    ASSERT_TRUE(s);
    test::activer(s);
    auto* date = test::controle(s, "MaskEdBoxDate_0");
    test::saisir(date, tape);
    EXPECT_EQ(test::texteBoite(date), "__/__/____");
    enregistrerApresRefus(s, "Repro_Saisie_Cons");
    EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
    EXPECT_FALSE(ui::estChargee("Repro_Saisie_Cons"));
    EXPECT_EQ(evt(n).substr(static_cast<std::size_t>(test::position<EnrRepro>("DateEvenement")), 10), kVide);
    EXPECT_EQ(evt(n).substr(static_cast<std::size_t>(test::position<EnrRepro>("DateVoir")), 20), "18/02/2024" + kVide);
    EXPECT_EQ(rogner(FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(n).NumNationalPere),
              "FR9000000007");
    ui::decharger("Repro_ListeTaureaux");
  }
}

TEST_F(CorrectionRepro, ALambingCorrectedRewritesItsFieldsKeepsItsLambsAndReplacesItsEntries) {
  const int a = femelle("FR4000000001");
  evenement(a, "FR4000000001", 1, "01/12/2023", "18/12/2023");
  auto x = test::evenementRepro(a, "FR4000000001", 9, "01/02/2024", "01/04/2024");
  x.Lot = "0001 Brebis";
  x.Categorie = "Brebis lait";
  x.RangAgnelage = 2;
  x.NbAgneaux = 2;
  x.IdentitesAgneaux = "00101 00102 ";
  x.NumNationalPere = "FR9000000007";
  x.RacePere = "Texel";
  x.Reserve2 = 7;
  x.ReserveEntier1 = 5;
  x.ReserveCourt1 = "abc";
  const int n = test::ajouterEvenementRepro(x);
  rdv("01/04/2024", "Repro", n, "Sevrage", "FR4000000001");
  rdv("12/02/2024", "PSG", n, "12 Vermifuge - Vitamines A, D et E", "FR4000000001");
  rdv("18/12/2023", "Repro", 1, "Chaleurs", "FR4000000001");
  rdv("01/04/2024", "Repro", n, "Sevrage", "FR4000000002");
  const std::string avant = evt(n);
  Repro_Saisie_Cons* c = corriger(n);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->windowTitle(), "Trevane - Korvel - Reproduction - Consultation" + partage::SuffixeTitre);
  EXPECT_EQ(c->numero(), n);
  EXPECT_EQ(c->typeChoisi(), 9);
  EXPECT_EQ(boite(c, "Text0_0"), "Agnelage");
  EXPECT_EQ(boite(c, "MaskEdBoxDate_0"), "01/02/2024");
  EXPECT_EQ(boite(c, "MaskEdBoxDate_1"), "01/04/2024");
  EXPECT_EQ(boite(c, "Text0_1"), "FR9000000007");
  EXPECT_EQ(boite(c, "TextRg"), "2");
  EXPECT_TRUE(montre(c, "TextRg"));
  test::saisir(test::controle<QLineEdit>(c, "TextRg"), "3");
  test::controle<QTextEdit>(c, "RichTextBox_0")->setPlainText("Corrigé");
  enregistrer(c);
  EXPECT_TRUE(messages().journal.empty());
  std::string attendu = avec<EnrRepro>(avant, "RangAgnelage", e(3));
  attendu = avec<EnrRepro>(attendu, "Observation", t("Corrigé", 200));
  // The reserved fields, which the sheet does not show, as read.
  EXPECT_EQ(evt(n), attendu);
  // Its earlier "Repro" entry cancelled, the plan entry and the other events' entries kept; its
  // weaning dated by the planned weaning.
  EXPECT_EQ(FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier)).lire(1).Genre, "@@@");
  EXPECT_EQ(FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier)).lire(2).Genre, "PSG");
  EXPECT_EQ(FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier)).lire(3).Genre, "Repro");
  EXPECT_EQ(FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier)).lire(4).Genre, "Repro");
  EXPECT_EQ(agenda(5), entree(5, "01/04/2024", "Repro", n, "Sevrage", "FR4000000001", "0001 Brebis", "Corrigé"));
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 5);
  EXPECT_FALSE(ui::estChargee("Repro_Saisie_Cons"));
}

TEST_F(CorrectionRepro, EachKindRewritesOnlyItsFields) {
  struct Cas {
    int depuis, vers;
    int entrees;  // agenda entries appended
  };
  const Cas cas[] = {{1, 2, 2}, {2, 1, 1}, {2, 5, 0}, {7, 6, 0}, {8, 10, 0}, {3, 4, 2}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.depuis * 100 + k.vers);
    const int a = femelle("FR40000002" + std::to_string(k.depuis) + std::to_string(k.vers));
    const std::string nat = "FR40000002" + std::to_string(k.depuis) + std::to_string(k.vers);
    const int n = evenement(a, nat, k.depuis, "01/02/2024", "18/02/2024", kVide, 4, "FR9000000007");
    const int premiere = rdv("18/02/2024", "Repro", n, "Retour", nat);
    const std::string avant = evt(n);
    const int agendaAvant = lireCompteur(compteurs::Agenda);
    Repro_Saisie_Cons* c = corriger(n);
    ASSERT_TRUE(c);
    choisirType(c, k.vers);
    // The ram boxes keep their content; an abortion hides and keeps the rank.
    EXPECT_EQ(boite(c, "Text0_1"), "FR9000000007");
    EXPECT_EQ(boite(c, "TextRg"), "4");
    enregistrer(c);
    static const char* const kNoms[] = {"", "Chaleurs", "Insémination", "Lutte libre", "Monte en main", "Retour",
                                        "Gestation", "Avortement", "Sevrage", "Agnelage", "Synchro"};
    std::string attendu = avec<EnrRepro>(avant, "TypeEvenement", e(k.vers));
    attendu = avec<EnrRepro>(attendu, "Evenement", t(kNoms[k.vers], 40));
    const bool voir = k.vers <= 4;
    attendu = avec<EnrRepro>(attendu, "DateVoir", t(voir ? "18/02/2024" : kVide, 10));
    attendu = avec<EnrRepro>(attendu, "DateTerme", t(k.vers >= 2 && k.vers <= 4 ? "25/06/2024" : kVide, 10));
    EXPECT_EQ(evt(n), attendu);
    EXPECT_EQ(lireCompteur(compteurs::Agenda), agendaAvant + k.entrees);
    // The entry of the first save is replaced by those appended; a correction that appends none
    // cancels none.
    EXPECT_EQ(FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier)).lire(premiere).Genre,
              k.entrees ? "@@@" : "Repro");
    ui::decharger("Repro_ListeTaureaux");
  }
}

TEST_F(CorrectionRepro, AKindOutsideTheTenLoadsNoOptionAndARamPickReachesTheCorrection) {
  const int a = femelle("FR4000000001");
  const int n = evenement(a, "FR4000000001", 12, "01/02/2024");
  Repro_Saisie_Cons* c = corriger(n);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->typeChoisi(), 0);
  const std::string avant = donnees();
  enregistrer(c);
  EXPECT_EQ(textesAffiches(), QStringList{"Veuillez choisir un Evénement"});
  EXPECT_EQ(donnees(), avant);

  int m = 0;
  ASSERT_TRUE(prochainNumero(compteurs::ReproMales, m));
  EnrReproducteur r = EnrReproducteur::disposition().vierge();
  r.Numero = static_cast<std::int16_t>(m);
  r.NumNational = "FR0042";
  r.Race = "Texel";
  ASSERT_TRUE(FichierEnregistrements<EnrReproducteur>(std::string(compteurs::ReproMales.fichier)).ecrire(m, r));
  ASSERT_TRUE(ecrireCompteur(compteurs::ReproMales, m));
  choisirType(c, 3);
  auto* l = qobject_cast<ListeDesBeliers*>(ui::fenetre("Repro_ListeTaureaux"));
  ASSERT_TRUE(l);
  l->grille()->setLigne(1);
  l->grille()->setLigneSel(1);
  EXPECT_TRUE(l->ChoisirBelier());
  EXPECT_EQ(boite(c, "Text0_1"), "FR0042");
  EXPECT_EQ(boite(c, "Text0_3"), "Texel");
  EXPECT_FALSE(ui::estChargee("Repro_Saisie"));
  // The second button leaves the sheet open; the reproduction window is not reloaded.
  repro_->grille2()->setTexte(1, 2, "gardé");
  enregistrer(c, 1);
  EXPECT_TRUE(ui::estChargee("Repro_Saisie_Cons"));
  EXPECT_EQ(FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(n).NumNationalPere, "FR0042");
  EXPECT_EQ(repro_->grille2()->texte(1, 2), "gardé");
}

TEST_F(CorrectionRepro, WithNoEventToLoadNothingIsShownOrSaved) {
  ouvrirRepro();
  repro_->grille1()->setLignes(2);
  repro_->grille1()->setTexte(1, 0, "");
  repro_->grille1()->setLigneSel(1);
  auto* c = qobject_cast<Repro_Saisie_Cons*>(ui::afficher("Repro_Saisie_Cons"));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->numero(), 0);
  EXPECT_FALSE(test::controle(c, "Command1_0")->isEnabled());
  const std::string avant = donnees();
  c->Enregistrer(0);
  EXPECT_EQ(donnees(), avant);
}

TEST_F(CorrectionRepro, AnEventWithAnInterventionShowsItsConsultationSheet) {
  // The health module's windows for this test only: the other tests here run without them.
  const test::OubliFenetres oubli;
  sanitaire::enregistrerFenetres();
  struct Dechargement {
    ~Dechargement() { ui::dechargerTout(); }
  } dechargement;
  const auto [k, avec, sans] = evenementsAvecEtSansIntervention();

  ASSERT_TRUE(corriger(avec));
  EXPECT_EQ(partage::NumMedicCourant, k);
  QWidget* w = ui::fenetre(QStringLiteral("Repro_Interventions_Cons"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(boite(w, "Combo1_1"), "Synchronisation");
  EXPECT_EQ(boite(w, "MaskEdBoxDate_0"), "01/12/2023");

  // Closing the intervention sheet closes the event sheet too; an event without intervention
  // shows none.
  ui::decharger(QStringLiteral("Repro_Interventions_Cons"));
  EXPECT_FALSE(ui::estChargee(QStringLiteral("Repro_Saisie_Cons")));
  ASSERT_TRUE(corriger(sans));
  EXPECT_EQ(partage::NumMedicCourant, 0);
  EXPECT_FALSE(ui::estChargee(QStringLiteral("Repro_Interventions_Cons")));
}

// The second button saves and shows the event's intervention sheet; the correction sheet stays
// open whether the event is linked to an intervention or not.
TEST_F(CorrectionRepro, TheSecondButtonLeavesTheCorrectionSheetOpenWithOrWithoutAnIntervention) {
  const auto [k, avec, sans] = evenementsAvecEtSansIntervention();
  struct Cas {
    int evenement;
    bool intervention;
  };
  for (const Cas& c : {Cas{sans, false}, Cas{avec, true}}) {
    Repro_Saisie_Cons* s = corriger(c.evenement);
    ASSERT_TRUE(s) << c.evenement;
    enregistrer(s, 1);
    EXPECT_TRUE(ui::estChargee(QStringLiteral("Repro_Saisie_Cons"))) << c.evenement;
    EXPECT_EQ(ui::estChargee(QStringLiteral("Repro_Interventions_Cons")), c.intervention) << c.evenement;
    EXPECT_TRUE(textesAffiches().isEmpty()) << c.evenement;
    ui::decharger(QStringLiteral("Repro_Interventions_Cons"));
    ui::decharger(QStringLiteral("Repro_Saisie_Cons"));
  }
}

}  // namespace saisie_essai
}  // namespace korvel
