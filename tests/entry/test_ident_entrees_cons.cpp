// The entry sheet of an existing animal, Ident_Entrées_Cons: its loading, its correction save and
// what it does soundly (the animal kept from the loading, the other records found by the former
// number, the register row found by the animal's number, blank dates, fields it cannot show).
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "Coupures.h"
#include "BoiteMasquee.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrAnimLot.h"
#include "EnrIdentite.h"
#include "EnrViande.h"
#include "EssaiBoites.h"
#include "EssaiEntree.h"
#include "FicheEntree.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Listes.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "EnregistrementEntree.h"
#include "Texte.h"

namespace korvel {
namespace {

using ui::BoiteMasquee;

const QString kFicheCons = QStringLiteral("Ident_Entrées_Cons");
const char* const kIdentites = "\\Identite\\Identites.fic";

FichierEnregistrements<EnrIdentite> identites() { return FichierEnregistrements<EnrIdentite>(kIdentites); }
FichierEnregistrements<EnrAnimLot> placements() { return FichierEnregistrements<EnrAnimLot>("\\Identite\\AnimLots.fic"); }
FichierEnregistrements<EnrViande> pesees() { return FichierEnregistrements<EnrViande>("\\Production\\Viande.fic"); }

class IdentEntreesCons : public test::EssaiEntree {
 protected:
  // An animal entered as the new animal's sheet enters it.
  int creerAnimal(const std::string& numero, const std::string& naissance = "01/05/2009",
                  const std::string& categorie = "Brebis lait", const std::string& lot = "0002 Agnelles") {
    SaisieAnimal s;
    s.codePays = "FR";
    s.numero = numero;
    s.race = "Lacaune Lait";
    s.dateEntree = kAujourdhui;
    s.heureEntree = "08:30";
    s.dateNotification = s.datePasseport = "__/__/____";
    s.dateNaissance = naissance;
    s.heureNaissance = "__:__";
    s.poidsNaissance = "4.5";
    s.sexe = "F";
    s.nbAnimaux = "01";
    s.categorie = completerA(categorie, 40);
    s.lot = lot;
    s.localisation1 = "Parc";
    s.lotDu = "01/03/2009";
    entree::BilanNouvel b;
    const Resultat r = entree::enregistrerNouvelAnimal(s, b);
    EXPECT_TRUE(r.ok) << r.message;
    return b.n;
  }
  template <class T = QWidget>
  T* c(QWidget* fiche, const QString& nom) {
    T* w = test::controle<T>(fiche, nom);
    EXPECT_TRUE(w) << nom.toStdString();
    return w;
  }
  QWidget* ouvrir(int n) {
    partage::NumAnimalCourant = static_cast<std::int16_t>(n);
    return ui::afficher(kFicheCons);
  }
  void fermer() {
    ui::decharger(kFicheCons);
    test::traiterEvenements();
  }
};

// --- Loading ------------------------------------------------------------------------------------

TEST_F(IdentEntreesCons, LoadingShowsTheStoredAnimal) {
  test::ajouterLot(2, "Agnelles", "Parc", "Bergerie", "01/03/2009");
  const int n = creerAnimal("FR_111_222_33333");
  EnrIdentite e = identites().lire(n);
  e.Sexe = "MF";
  e.Destination = 2;
  e.Race = "Race d'ailleurs";
  e.TypeEntree = "A  Entrée Achat";
  e.Intervenant = "Dr Vétérinaire";
  e.Observation = "ligne 1\r\nligne 2";
  ASSERT_TRUE(identites().ecrire(n, e));
  partage::SuffixeTitre = " - GAEC";
  QWidget* f = ouvrir(n);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Entrée d'un animal - GAEC");
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxIdent")), "FR_111_222_33333");
  EXPECT_TRUE(c<BoiteMasquee>(f, "MaskEdBoxIdent")->masque().isEmpty());
  EXPECT_TRUE(c<QRadioButton>(f, "OptionNumero_2")->isChecked());
  EXPECT_EQ(test::texteBoite(c(f, "Text_0")), "FR");
  EXPECT_EQ(test::texteBoite(c(f, "TextNb_1")), "0");
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_1")), "Race d'ailleurs");
  EXPECT_TRUE(c<QRadioButton>(f, "Option1_1")->isChecked());
  // "MF" chooses the hidden option: no sex is seen chosen.
  EXPECT_FALSE(c<QRadioButton>(f, "Option2_0")->isChecked());
  EXPECT_FALSE(c<QRadioButton>(f, "Option2_1")->isChecked());
  EXPECT_TRUE(c<QRadioButton>(f, "Option2_2")->isChecked());
  // The entry cause shows the first cause of its list; the type box ends with the birth helper.
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_0")), "A  Entrée Achat");
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_2")), "Dr Vétérinaire");
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxDate_0")), kAujourdhui);
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxHeure_0")), "08:30");
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxDate_3")), "01/05/2009");
  EXPECT_EQ(test::texteBoite(c(f, "TextNb_3")), "4.5");
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_6")), "Brebis lait");
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_7")), "0002 Agnelles");
  EXPECT_EQ(test::texteBoite(c(f, "Text_4")), "Parc");
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxDate_4")), "01/03/2009");
  EXPECT_EQ(test::texteBoite(c(f, "RichTextBox_1")), "ligne 1\nligne 2");
  EXPECT_EQ(test::texteBoite(c(f, "TextNb_4")), "01");
  EXPECT_TRUE(c<QLineEdit>(f, "TextNb_4")->isReadOnly());
  EXPECT_TRUE(c<QPushButton>(f, "Command2")->isEnabled());
}

TEST_F(IdentEntreesCons, BlankOrIllFormedDatesLoadEmptyNotAsToday) {
  const int n = creerAnimal("FR_111_222_33333");
  EnrIdentite e = identites().lire(n);
  e.DateNaissance = "";
  e.DateEntree = "2009-03-07";
  e.HeureEntree = "";
  e.LotDu = "__/__/____";
  ASSERT_TRUE(identites().ecrire(n, e));
  QWidget* f = ouvrir(n);
  for (const char* boite : {"MaskEdBoxDate_0", "MaskEdBoxDate_3", "MaskEdBoxDate_4"})
    EXPECT_EQ(test::texteBoite(c(f, boite)), "__/__/____") << boite;
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxHeure_0")), "__:__");
}

TEST_F(IdentEntreesCons, NoAnimalNoSave) {
  QWidget* f = ouvrir(0);
  EXPECT_FALSE(c<QPushButton>(f, "Command1_0")->isEnabled());
  EXPECT_FALSE(c<QPushButton>(f, "Command1_1")->isEnabled());
  EXPECT_FALSE(c<QPushButton>(f, "Command2")->isEnabled());
}

// --- What the sheet does not change stays as it was ---------------------------------------------

TEST_F(IdentEntreesCons, ASaveWithoutChangesLeavesEveryRecordAsItWas) {
  const int n = creerAnimal("FR_111_222_33333");
  EnrIdentite e = identites().lire(n);
  e.DateNaissance = "";           // blank date
  e.HeureNaissance = "";
  e.AideNaissance = 5;            // out of the options' range
  e.Destination = 2;
  e.Sexe = "FF";
  e.Notification = 2;
  e.TypeEntree = "A  Entrée Achat";
  e.Intervenant = "Dr Vétérinaire";
  e.ObservationNaissance = "  née\r\ndehors";
  e.Reserve2 = 3;
  e.LotAu = "__/__/____";
  e.Reserve3 = "photo.jpg";
  e.ReserveEntier1 = 7;
  e.ReserveCourt2 = "rc2";
  e.EtatGroupe = "01/00/00/";
  e.ReserveLong2 = "rl2";
  ASSERT_TRUE(identites().ecrire(n, e));
  EnrAnimLot p = placements().lire(1);
  p.TypeMouvement = "N";
  p.ReserveLong1 = "garde";
  ASSERT_TRUE(placements().ecrire(1, p));
  EnrViande v = pesees().lire(1);
  v.Gmq = "250";
  ASSERT_TRUE(pesees().ecrire(1, v));

  auto avant = instantane();
  messages().reponses = {true};  // the empty birth date is confirmed
  QWidget* f = ouvrir(n);
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_EQ(textesAffiches().size(), 1);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(kFicheCons));
  auto apres = instantane();
  EXPECT_EQ(apres["Identite/CourAnimal.fic"], "\"1\",\"FR_111_222_33333\",\"0\",\"\",\r\n");
  avant.erase("Identite/CourAnimal.fic");
  apres.erase("Identite/CourAnimal.fic");
  EXPECT_EQ(apres, avant);
}

TEST_F(IdentEntreesCons, ACorrectionChangesWhatWasChangedAndKeepsWhatTheSheetCannotShow) {
  test::ajouterLot(2, "Agnelles", "Parc", "Bergerie", "01/03/2009");
  test::ajouterLot(3, "Brebis", "Pré", "Hangar", "01/06/2009", "été");
  const int n = creerAnimal("FR_111_222_33333");
  EnrIdentite e = identites().lire(n);
  e.TypeEntree = "A  Entrée Achat";
  e.Intervenant = "Dr Vétérinaire";
  e.EtatGroupe = "01/00/00/";
  e.Reserve3 = "photo.jpg";
  e.ReserveEntier2 = 4;
  e.LotAu = "__/__/____";
  ASSERT_TRUE(identites().ecrire(n, e));
  EnrAnimLot p = placements().lire(1);
  p.TypeMouvement = "N";  // born on the farm
  ASSERT_TRUE(placements().ecrire(1, p));
  const auto identiteAvant = test::octets(kIdentites);

  QWidget* f = ouvrir(n);
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_6"), "Brebis viande"));
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_7"), "0003 Brebis"));
  EXPECT_EQ(test::texteBoite(c(f, "Text_4")), "Pré");
  test::saisir(c(f, "TextNb_3"), "4,8");
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();

  const EnrIdentite apres = identites().lire(n);
  EXPECT_EQ(apres.Categorie, "Brebis viande");
  EXPECT_EQ(apres.Lot, "0003 Brebis");
  EXPECT_EQ(apres.Localisation1, "Pré");
  EXPECT_EQ(apres.Localisation2, "Hangar");
  EXPECT_EQ(apres.LotDu, "01/06/2009");
  EXPECT_EQ(apres.ObservationLot, "été");
  EXPECT_EQ(apres.PoidsNaissance, "4.8");
  // The fields the sheet cannot show are written back as read.
  EXPECT_EQ(apres.TypeEntree, "A  Entrée Achat");
  EXPECT_EQ(apres.Intervenant, "Dr Vétérinaire");
  EXPECT_EQ(apres.EtatGroupe, "01/00/00/");
  EXPECT_EQ(apres.Reserve3, "photo.jpg");
  EXPECT_EQ(apres.ReserveEntier2, 4);
  EXPECT_EQ(apres.LotAu, "__/__/____");
  // Everything else byte for byte.
  const std::string b = test::octets(kIdentites);
  for (const auto& ch : EnrIdentite::disposition().champs()) {
    const std::string nom(ch.nom);
    if (nom == "Categorie" || nom == "Lot" || nom == "Localisation1" || nom == "Localisation2" || nom == "LotDu" ||
        nom == "ObservationLot" || nom == "PoidsNaissance")
      continue;
    EXPECT_EQ(b.substr(ch.position, ch.largeur), identiteAvant.substr(ch.position, ch.largeur)) << nom;
  }
  // The first placement keeps its kind of movement.
  const EnrAnimLot placement = placements().lire(1);
  EXPECT_EQ(placement.TypeMouvement, "N");
  EXPECT_EQ(placement.Lot, "0003 Brebis");
  EXPECT_EQ(placement.Date, "01/06/2009");
  // The weighing at birth takes the category, lot and birth weight.
  const EnrViande pesee = pesees().lire(1);
  EXPECT_EQ(pesee.Categorie, "Brebis viande");
  EXPECT_EQ(pesee.Lot, "0003 Brebis");
  EXPECT_EQ(pesee.PoidsNaissance, "4.8");
  EXPECT_EQ(pesee.PoidsTotal, "4.8");
  EXPECT_EQ(pesee.PoidsIndividuel, "4.8");
}

// --- The other records are found by the former number -------------------------------------------

TEST_F(IdentEntreesCons, ANewNumberIsWrittenIntoTheRecordsOfTheFormerNumber) {
  const int a = creerAnimal("FR_111_222_33333");  // placement 1, weighing 1
  const int b = creerAnimal("FR_444_555_66666");  // placement 2, weighing 2
  // Animal a changed lots later, and one of its later weighings was deleted before its first.
  EnrAnimLot changement = placements().lire(1);
  changement.NumEnr = 3;
  changement.Lot = "0005 Autre";
  ASSERT_TRUE(placements().ecrire(3, changement));
  ASSERT_TRUE(ecrireCompteur(compteurs::AnimLots, 3));
  EnrViande effacee = pesees().lire(1);
  effacee.NumNational = "@@@_111_222_33333";
  EnrViande premiere = pesees().lire(1);
  premiere.NumEnr = 3;
  premiere.Gmq = "250";
  ASSERT_TRUE(pesees().ecrire(1, effacee));
  ASSERT_TRUE(pesees().ecrire(3, premiere));
  ASSERT_TRUE(ecrireCompteur(compteurs::Viande, 3));
  const std::string placementB = test::octets("\\Identite\\AnimLots.fic").substr(215, 215);
  const std::string peseeB = test::octets("\\Production\\Viande.fic").substr(824, 824);

  // Animal a takes the number of animal b.
  QWidget* f = ouvrir(a);
  test::saisir(c(f, "MaskEdBoxIdent"), "FR_444_555_66666");
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_TRUE(messages().journal.empty());

  EXPECT_EQ(identites().lire(a).NumNational, "FR_444_555_66666");
  EXPECT_EQ(placements().lire(1).NumNational, "FR_444_555_66666");
  EXPECT_EQ(placements().lire(3).NumNational, "FR_111_222_33333");  // only the first placement
  EXPECT_EQ(pesees().lire(1).NumNational, "@@@_111_222_33333");      // deleted: passed over
  EXPECT_EQ(pesees().lire(3).NumNational, "FR_444_555_66666");
  EXPECT_EQ(pesees().lire(3).Gmq, "250");
  // Animal b's records are untouched.
  EXPECT_EQ(test::octets("\\Identite\\AnimLots.fic").substr(215, 215), placementB);
  EXPECT_EQ(test::octets("\\Production\\Viande.fic").substr(824, 824), peseeB);
  EXPECT_EQ(identites().lire(b).NumNational, "FR_444_555_66666");
}

// A power cut before any write of a correction: at the next start the folder is as before the save or
// as after it.
TEST_F(IdentEntreesCons, APowerCutBeforeAnyWriteOfTheCorrectionLeavesTheFolderAsBeforeItOrAfterIt) {
  const int a = creerAnimal("FR_111_222_33331");
  SaisieAnimal chargee;
  chargee.numero = "FR_111_222_33331";
  SaisieAnimal saisie = chargee;
  saisie.numero = "FR_999_888_77771";
  const test::BilanCoupures bilan = test::couperChaqueEcriture([] {}, [&] {
    entree::BilanCorrection b;
    ASSERT_TRUE(entree::enregistrerCorrection(a, chargee, saisie, b));
  });
  EXPECT_EQ(bilan.ecritures, 4);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

// A correction writes the identity record, the first placement, the first weighing, then the
// hand-off file; a write that fails stops it there: what was written before stays (and is told),
// the failed file and those after it keep their bytes.
TEST_F(IdentEntreesCons, AFailedWriteOfTheCorrectionStopsThereAndSaysWhatStays) {
  const std::vector<const char*> fichiers = {kIdentites, "\\Identite\\AnimLots.fic", "\\Production\\Viande.fic",
                                             "\\Identite\\CourAnimal.fic"};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE("write " + std::to_string(k) + " fails");
    const std::string numero = "FR_111_222_3333" + std::to_string(k);
    const int a = creerAnimal(numero);
    entree::BilanCorrection bilan;
    SaisieAnimal chargee;
    chargee.numero = numero;
    SaisieAnimal saisie = chargee;
    saisie.numero = "FR_999_888_7777" + std::to_string(k);
    std::vector<std::string> avant;
    for (const char* f : fichiers) avant.push_back(test::octets(f));
    essai::echouerALEcriture(k);
    const Resultat r = entree::enregistrerCorrection(a, chargee, saisie, bilan);
    essai::echouerALEcriture(0);
    ASSERT_FALSE(r.ok);
    const std::string fichier = fichiers[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(r.message.rfind("Écriture impossible dans le fichier " + fichier + " : ", 0), 0u) << r.message;
    const std::string reste = "\rL'enregistrement s'est arrêté à ce fichier : ce qui a été écrit avant lui reste enregistré.";
    EXPECT_EQ(r.message.find(reste) != std::string::npos, k > 1) << r.message;
    EXPECT_EQ(bilan.placement, k > 2 ? a : 0);
    EXPECT_EQ(bilan.pesee, k > 3 ? a : 0);
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
      const std::string apres = test::octets(fichiers[i]);
      if (static_cast<int>(i) < k - 1)
        EXPECT_NE(apres, avant[i]) << fichiers[i];
      else
        EXPECT_EQ(apres, avant[i]) << fichiers[i];
    }
  }
}

// --- The sheet keeps the animal it loaded -------------------------------------------------------

TEST_F(IdentEntreesCons, SaveSortieAndSuiteActOnTheAnimalLoaded) {
  const int a = creerAnimal("FR_111_222_33333");
  const int b = creerAnimal("FR_444_555_66666");
  const std::string animalB = test::octets(kIdentites).substr(1288, 1288);
  QWidget* f = ouvrir(a);
  // Another window chooses another animal meanwhile.
  partage::NumAnimalCourant = static_cast<std::int16_t>(b);
  ASSERT_TRUE(test::cliquer(f, "Sortie"));
  EXPECT_EQ(test::numeroAuChargement["Ident_Sorties"], a);
  EXPECT_TRUE(ui::estChargee(kFicheCons));

  partage::NumAnimalCourant = static_cast<std::int16_t>(b);
  test::saisir(c(f, "Text_2"), "AB-123");
  ASSERT_TRUE(test::cliquer(f, "Suite (Généalogie)"));
  EXPECT_EQ(test::numeroAuChargement["Ident_Généalogie_Cons"], a);
  EXPECT_EQ(partage::NumAnimalCourant, a);
  EXPECT_TRUE(ui::estChargee(kFicheCons));
  EXPECT_EQ(identites().lire(a).Vehicule, "AB-123");
  EXPECT_EQ(test::octets(kIdentites).substr(1288, 1288), animalB);
  EXPECT_EQ(test::octets("\\Identite\\CourAnimal.fic"), "\"1\",\"FR_111_222_33333\",\"0\",\"\",\r\n");

  // Pressed again, the save runs again on the same animal.
  partage::NumAnimalCourant = static_cast<std::int16_t>(b);
  test::saisir(c(f, "Text_3"), "F-12");
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_EQ(identites().lire(a).Facture, "F-12");
  EXPECT_EQ(test::octets(kIdentites).substr(1288, 1288), animalB);
  EXPECT_EQ(partage::NumAnimalCourant, 0);
}

// --- The register row is the animal's -----------------------------------------------------------

TEST_F(IdentEntreesCons, TheRegisterRowRewrittenIsTheAnimalsOwn) {
  const int a = creerAnimal("FR_111_222_33333", ajouterJours(kAujourdhui, -35));
  const int b = creerAnimal("FR_444_555_66666");
  ouvrirRegistre();
  ui::Grille* g = grilleRegistre();
  g->setLignes(3);
  g->setTexte(1, 0, QString::number(b));
  g->setTexte(1, 6, "Brebis lait");
  g->setTexte(2, 0, QString::number(a));
  g->setTexte(2, 6, "Brebis lait");
  g->setTexte(2, 27, "ancien");
  g->setTexte(2, 28, "M  Sortie Mort");
  g->setTexte(2, 34, "*");
  g->setLigne(1);  // the register's selection is on the other animal

  QWidget* f = ouvrir(a);
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_6"), "Brebis viande"));
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_EQ(g->texte(1, 6), "Brebis lait");
  EXPECT_EQ(g->texte(1, 1), "");
  EXPECT_EQ(g->texte(2, 1), "FR_111_222_33333");
  EXPECT_EQ(g->texte(2, 6), "Brebis viande");
  EXPECT_EQ(g->texte(2, 14), "Naissance");
  EXPECT_EQ(g->texte(2, 15), "01        ");
  EXPECT_EQ(g->texte(2, 27), "35 jours");
  EXPECT_EQ(g->texte(2, 28), "M  Sortie Mort");
  EXPECT_EQ(g->texte(2, 34), "*");
  EXPECT_EQ(g->couleurFond(1, 3), QColor(255, 255, 225));
  EXPECT_EQ(g->ligne(), 1);
}

TEST_F(IdentEntreesCons, WithoutTheRegisterOpenTheSaveSkipsTheRow) {
  const int a = creerAnimal("FR_111_222_33333");
  QWidget* f = ouvrir(a);
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_6"), "Brebis viande"));
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_EQ(identites().lire(a).Categorie, "Brebis viande");
  EXPECT_FALSE(ui::estChargee("Identification"));
}

TEST_F(IdentEntreesCons, AnEmptiedBirthDateKeepsTheAgeCell) {
  const int a = creerAnimal("FR_111_222_33333");
  ouvrirRegistre();
  ui::Grille* g = grilleRegistre();
  g->setTexte(1, 0, QString::number(a));
  g->setTexte(1, 27, "45 jours");
  QWidget* f = ouvrir(a);
  test::saisir(c(f, "MaskEdBoxDate_3"), "");
  messages().reponses = {true};
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_EQ(identites().lire(a).DateNaissance, "__/__/____");
  EXPECT_EQ(pesees().lire(1).DatePesee, "__/__/____");
  EXPECT_EQ(g->texte(1, 23), "__/__/____");
  EXPECT_EQ(g->texte(1, 27), "45 jours");
}

// --- Refusals -----------------------------------------------------------------------------------

TEST_F(IdentEntreesCons, RefusalsWriteNothing) {
  const int a = creerAnimal("FR_111_222_33333");
  const QString numero = "N° d'Identification incorrect\rEnregistrement impossible";
  const QString question =
      "Attention ! Sans Date de naissance certaines opérations seront impossibles\r"
      "Confirmer l'enregistrement sans Date de naissance ?";
  struct Cas {
    const char* nom;
    int format;               // -1: the sheet's own ("Libre")
    const char* numero;       // typed, nullptr: as loaded
    bool viderNaissance;
    const char* categorie;    // typed, nullptr: as loaded
    QStringList messages;
  };
  const Cas cas[] = {
      {"four characters", -1, "FR12", false, nullptr, {numero}},
      {"blanks around four characters", -1, "  FR12 ", false, nullptr, {numero}},
      {"emptied", -1, "", false, nullptr, {numero}},
      {"Nouveau left empty", 0, nullptr, false, nullptr, {numero}},
      {"Ancien left empty", 1, nullptr, false, nullptr, {numero}},
      {"no birth date, answered No", -1, nullptr, true, nullptr, {question}},
      {"category of blanks", -1, nullptr, false, "   ", {"Catégorie - Veuillez choisir la catégorie"}},
  };
  for (const Cas& k : cas) {
    const auto avant = instantane();
    messages().journal.clear();
    QWidget* f = ouvrir(a);
    if (k.format >= 0) c<QRadioButton>(f, QString("OptionNumero_%1").arg(k.format))->click();
    if (k.numero) c<BoiteMasquee>(f, "MaskEdBoxIdent")->setText(k.numero);
    if (k.viderNaissance) test::saisir(c(f, "MaskEdBoxDate_3"), "");
    if (k.categorie) c<QComboBox>(f, "Combo1_6")->setEditText(k.categorie);
    ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
    EXPECT_EQ(textesAffiches(), k.messages) << k.nom;
    EXPECT_EQ(instantane(), avant) << k.nom;
    EXPECT_TRUE(ui::estChargee(kFicheCons)) << k.nom;
    fermer();
  }
  // Five characters are enough.
  QWidget* f = ouvrir(a);
  c<BoiteMasquee>(f, "MaskEdBoxIdent")->setText("FR123");
  messages().journal.clear();
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(identites().lire(a).NumNational, "FR123");
}

// --- Rams and the reload ------------------------------------------------------------------------

TEST_F(IdentEntreesCons, CategoryTaureauxOpensTheRamsListPreset) {
  const int a = creerAnimal("FR_111_222_33333");
  for (const char* categorie : {"Béliers", "taureaux", "Taureau", "Taureaux"}) {
    QWidget* f = ouvrir(a);
    c<QComboBox>(f, "Combo1_6")->setEditText(categorie);
    c<QComboBox>(f, "Combo1_3")->setEditText("FR_123_456 Dupont");
    ASSERT_TRUE(test::cliquer(f, "Suite (Généalogie)"));
    EXPECT_EQ(ui::estChargee("PropAnimReproMâles"), QString(categorie) == "Taureaux") << categorie;
    fermer();
  }
  QWidget* beliers = ui::fenetre("PropAnimReproMâles");
  ASSERT_TRUE(beliers);
  EXPECT_EQ(test::texteBoite(test::controle(beliers, "Text1_0")), "FR_111_222_33333");
  EXPECT_EQ(test::texteBoite(test::controle(beliers, "Combo1")), "Lacaune Lait");
  EXPECT_EQ(test::texteBoite(test::controle(beliers, "Combo2")), "FR_123_456 Dupont");
}

TEST_F(IdentEntreesCons, TheActivationReloadsTheListOfTheEditorUsed) {
  test::ajouterFournisseur(true, "Dupont", "");
  const int a = creerAnimal("FR_111_222_33333");
  QWidget* f = ouvrir(a);
  auto* fiche = dynamic_cast<entree::FicheEntree*>(f);
  ASSERT_TRUE(fiche);
  // A supplier without reference: a blank, then its name.
  EXPECT_EQ(c<QComboBox>(f, "Combo1_3")->itemText(0), " Dupont");
  EXPECT_EQ(c<QComboBox>(f, "Combo1_4")->itemText(0), " Dupont");

  ASSERT_TRUE(test::cliquer(f, "CommandPlus_0"));
  EXPECT_EQ(partage::FormAppelante, "PropAnimEntrées");
  fiche->RechargerListesSaisie();
  EXPECT_EQ(partage::FormAppelante, "");
  EXPECT_EQ(c<QComboBox>(f, "Combo1_0")->itemText(0), QString("A  Entrée Achat").leftJustified(40));
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_0")), "");

  ASSERT_TRUE(test::cliquer(f, "CommandPlus_3"));
  fiche->RechargerListesSaisie();
  EXPECT_EQ(c<QComboBox>(f, "Combo1_3")->itemText(0), "Dupont");
  EXPECT_EQ(c<QComboBox>(f, "Combo1_4")->itemText(0), "Dupont");
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_4")), "");

  partage::FormAppelante = "PropAnim";
  fiche->RechargerListesSaisie();
  EXPECT_EQ(partage::FormAppelante, "PropAnim");
}

}  // namespace
}  // namespace korvel
