// The consultation sheet of a group entry, Ident_Entrées_Engr_Cons, opened from the register's
// selection: its list of animals (the contract with the grouped exit), the first animal's fields,
// the removal of an animal, the correction of a mixed group (only what the user changed reaches each
// animal's records), its refusals, the list of rams, the register rows and the pedigree sheets.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include "Coupures.h"
#include "BoiteMasquee.h"
#include "Compteur.h"
#include "EnrAnimLot.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrViande.h"
#include "EssaiBoites.h"
#include "EssaiEntree.h"
#include "FicheEntree.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Grilles.h"
#include "IdentEntreesEngrCons.h"
#include "Identification.h"
#include "ModuleGenealogie.h"
#include "ModuleRegistre.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"

namespace korvel {
namespace {

// The window's key in the ui registry: afficher, fenetre, estChargee and decharger find the sheet
// by this exact accented text.
const QString kFicheGroupe = QStringLiteral("Ident_Entrées_Engr_Cons");
// Record files are named here with backslashes and a leading separator, while the keys of
// instantane() use forward slashes without one ("Identite/Identites.fic"). The two forms can't be
// swapped.
const char* const kIdentitesGr = "\\Identite\\Identites.fic";
const char* const kAnimLotsGr = "\\Identite\\AnimLots.fic";
const char* const kViandeGr = "\\Production\\Viande.fic";

// The bytes of a record file with record n rewritten from its own decoded fields changed by `changer`.
template <class T, class Changer>
std::string avecChamp(std::string fichier, int n, Changer changer) {
  // The file arrives by value, so the caller's bytes stay as they were and several changes can be
  // chained. Records have a fixed length and are numbered from 1: n = 3 starts at 2 * l. n must
  // name a record the file holds, since the encoder writes straight into the buffer at that
  // offset.
  const auto& d = T::disposition();
  const std::size_t l = static_cast<std::size_t>(d.longueur());
  const std::size_t debut = static_cast<std::size_t>(n - 1) * l;
  T r = d.decoderSlot(std::string_view(fichier).substr(debut, l));
  changer(r);
  d.encoder(r, fichier.data() + debut);
  return fichier;
}

class GroupeCons : public test::EssaiEntree {
 protected:
  GroupeCons() {
    // The real register: its selection makes the group.
    registre::enregistrerFenetres();
  }

  // An animal of the group with its pedigree; the fields that differ from one animal to the next.
  int animal(const std::string& numero, const std::string& sexe, int bande, const std::string& ordre,
             const std::string& poidsEntree, const std::string& etat, const std::string& nb = "3") {
    // Builds one identity with nearly every field filled, so that a save touching a field it
    // shouldn't shows up in the byte comparisons. Returns the record number that the tests keep in
    // a_, b_, c_ and d_.
    test::Animal a = test::animalVierge(numero);
    EnrIdentite& i = a.identite;
    i.CodePays = "FR";
    i.Bande = static_cast<std::int16_t>(bande);
    i.Ordre = ordre;
    i.Race = "Texel";
    i.Destination = 1;
    // The Reserve fields get values of their own so that their loss in a save would be seen.
    i.Reserve1 = 1;
    i.TypeEntree = "Achat";
    i.DateEntree = "10/03/2009";
    i.HeureEntree = "09:15";
    i.PoidsEntree = poidsEntree;
    // Derived from the band so that neighbours differ: bands 3, 4 and 5 give 1, 0 and 1.
    i.Notification = bande % 2;
    i.DateNotification = "12/03/2009";
    i.DatePasseport = "__/__/____";
    i.DateNaissance = "01/02/2009";
    // Any code other than "M" takes the second value, so C, whose code is "FF", gets the same
    // birth hour and weight as B.
    i.HeureNaissance = sexe == "M" ? "06:10" : "22:40";
    i.PoidsNaissance = sexe == "M" ? "4.8" : "3.9";
    i.Intervenant = "Voisin";
    i.Reserve2 = 7;
    i.Origine = "GAEC du Lac " + ordre;
    i.Sexe = sexe;
    // Bands 3, 4 and 5 give 3, 4 and 0, so the three animals of the mixed group all differ here.
    i.AideNaissance = static_cast<std::int16_t>(bande % 5);
    i.OrigineAchat = "Marché";
    i.Transporteur = "Transports Roux";
    i.Vehicule = "AB-123";
    i.Facture = "F2009";
    i.NbAnimaux = nb;
    i.PoidsAchat = "96.00";
    i.PoidsUnitaire = "32.00";
    i.Prix = "300.00";
    i.PrixUnitaire = "100.00";
    i.Observation = "Lot du marché";
    i.Categorie = "Agneaux";
    i.Sevre = 1;
    i.Lot = "0001 Engraissement";
    i.Localisation1 = "Parc";
    i.Localisation2 = "Tunnel";
    i.LotDu = "10/03/2009";
    i.LotAu = "30/06/2009";
    i.ObservationLot = "Ration A";
    i.Reserve3 = "photo-" + ordre;
    i.EtatGroupe = etat;
    // The same mother number for every animal but a name that carries the order, which tells one
    // pedigree record from another.
    a.genea.Ascendant[0].NumNational = "FR0000000009";
    a.genea.Ascendant[0].Nom = "Mère " + ordre;
    return test::ajouterAnimal(a);
  }

  static int placement(const std::string& numero, const std::string& type, const std::string& lot,
                       const std::string& date) {
    // Appends a placement and returns its number. Calls are numbered in sequence, and the tests
    // rely on it: fermeMelangee's four calls give records 1 to 4, which are later read by those
    // literal numbers.
    int r = 0;
    EXPECT_TRUE(prochainNumero(compteurs::AnimLots, r));
    EnrAnimLot p = EnrAnimLot::disposition().vierge();
    p.NumEnr = static_cast<std::int16_t>(r);
    p.NumNational = numero;
    p.Lot = lot;
    p.TypeMouvement = type;
    p.Date = date;
    p.Localisation1 = "Parc";
    p.ReserveEntier1 = 5;
    // Unique to the record ("mvt1", "mvt2"), so a save that copied one placement over another
    // would change bytes.
    p.ReserveCourt1 = "mvt" + std::to_string(r);
    EXPECT_TRUE(FichierEnregistrements<EnrAnimLot>(kAnimLotsGr).ecrire(r, p));
    // The counter is stored after the record, with the number just used, so it doesn't announce a
    // placement that isn't written yet.
    EXPECT_TRUE(ecrireCompteur(compteurs::AnimLots, r));
    return r;
  }

  static int pesee(const std::string& numero, const std::string& date, int age, const std::string& total, int nb,
                   const std::string& unitaire) {
    // Weighings are also numbered in call order. In fermeMelangee A's entry weighing is 1, B's
    // deleted one 2, B's own 3, C's 4 and A's later one 5.
    EnrViande v = test::peseeVierge(numero, date, total, "4.2");
    v.AgeMoyen = static_cast<std::int16_t>(age);
    v.NbAnimaux = static_cast<std::int16_t>(nb);
    v.PoidsIndividuel = unitaire;
    v.Categorie = "Agneaux";
    v.Lot = "0001 Engraissement";
    v.Aptitude = "Bonne";
    v.Gmq = "250";
    v.ReserveLong1 = "gardé";
    return test::ajouterPesee(v);
  }

  // The mixed group A, B, C entered after an animal D outside it. The register lists the newest
  // first: C (row 1), B (row 2), A (row 3), D (row 4).
  void fermeMelangee() {
    // The order of creation fixes the register rows, so D must come first to end up on row 4,
    // below the selection 1 to 3. Its identity has the same lot as the group, "0001
    // Engraissement", which makes a wrongly changed D easy to spot.
    d_ = animal("FR9000000004", "F", 8, "00004", "40", "", "1");
    a_ = animal("FR1000000001", "M", 3, "00011", "31", "03/01/02/00/00/00/00/00/00/00/01/02/");
    b_ = animal("FR1000000002", "F", 4, "00012", "33", "03/02/01/00/00/00/00/00/00/00/02/01/");
    // C is the first animal listed, so its values fill the sheet. Its sex code "FF" matches none
    // of the three sex options and its group state is empty: a save must cope with both without
    // altering them.
    c_ = animal("FR1000000003", "FF", 5, "00013", "35", "");
    // A: born here (its first placement is its birth) and moved since; B: bought in; C: none.
    placement("FR1000000001", "N", "0001 Engraissement", "01/02/2009");
    // Takes number 2, between A's 1 and B's 3, so the group's placements aren't contiguous and
    // have to be found by animal number.
    placement("FR9000000004", "E", "0003 Brebis", "01/01/2009");
    placement("FR1000000002", "E", "0001 Engraissement", "10/03/2009");
    placement("FR1000000001", "M", "0004 Finition", "01/05/2009");
    // A: the group's entry weighing; B: a deleted weighing before its own; C: one weighing.
    pesee("FR1000000001", "10/03/2009", 37, "96.00", 3, "32.00");
    // The deleted weighing has "@@@" where B's number has "FR". It sits before B's own record, so
    // a search that ignored the prefix would stop on it.
    EnrViande supprimee = test::peseeVierge("@@@1000000002", "01/03/2009", "1");
    test::ajouterPesee(supprimee);
    pesee("FR1000000002", "10/03/2009", 37, "99.00", 3, "33.00");
    pesee("FR1000000003", "11/03/2009", 38, "35.00", 1, "35.00");
    pesee("FR1000000001", "10/04/2009", 68, "120.00", 3, "40.00");
  }

  // Events are processed before returning so that pending work of the window is done when a test
  // touches the grid. A failed cast is reported but still returned as null, as EXPECT doesn't
  // leave the function.
  registre::Identification* registreOuvert() {
    auto* f = qobject_cast<registre::Identification*>(ui::afficher(QStringLiteral("Identification")));
    EXPECT_TRUE(f);
    test::traiterEvenements();
    return f;
  }

  // Rows `de` to `a` selected with the left button, then the right button pressed.
  entree::Ident_Entrees_Engr_Cons* boutonDroit(int de, int a) {
    // The click sets the start of the selection, setLigneSel stretches it to `a`, and the right
    // press falls on that last row. The sheet is then looked up with fenetre, not shown with
    // afficher, so a non-null result proves that the press itself opened it.
    registre::Identification* r = registreOuvert();
    ui::Grille* g = r->grille();
    test::cliquerCellule(g, de, 1);
    g->setLigneSel(a);
    test::boutonDroitCellule(g, a, 1);
    test::traiterEvenements();
    auto* f = qobject_cast<entree::Ident_Entrees_Engr_Cons*>(ui::fenetre(kFicheGroupe));
    EXPECT_TRUE(f);
    return f;
  }

  // ListIdent is the shared contract: the item's text is the national number and its Qt::UserRole
  // data is the record number in the identity file. The sheet's save and the grouped exit both
  // depend on it.
  static QListWidget* liste(QWidget* f) { return test::controle<QListWidget>(f, "ListIdent"); }
  static QStringList textes(QWidget* f) {
    QStringList t;
    for (int i = 0; i < liste(f)->count(); ++i) t << liste(f)->item(i)->text();
    return t;
  }
  // Record numbers in list order; toInt gives 0 for an item without data.
  static std::vector<int> donnees(QWidget* f) {
    std::vector<int> d;
    for (int i = 0; i < liste(f)->count(); ++i) d.push_back(liste(f)->item(i)->data(Qt::UserRole).toInt());
    return d;
  }

  // Record numbers in the identity file, set by fermeMelangee and 0 until it has run.
  int a_ = 0, b_ = 0, c_ = 0, d_ = 0;
};

TEST_F(GroupeCons, TheRightButtonListsTheSelectedRowsAndShowsTheFirstAnimal) {
  fermeMelangee();
  auto* f = boutonDroit(1, 3);
  ASSERT_TRUE(f);
  EXPECT_EQ(textes(f), (QStringList{"FR1000000003", "FR1000000002", "FR1000000001"}));
  // Text and record number are checked apart, since a list with the right numbers shown could
  // still point to the wrong records.
  EXPECT_EQ(donnees(f), (std::vector<int>{c_, b_, a_}));
  EXPECT_EQ(partage::NumAnimalCourant, c_);
  EXPECT_TRUE(f->windowTitle().startsWith("Trevane - Korvel - Entrée groupée"));
  // The register's current row and selection end on the last row listed.
  ui::Grille* g = grilleRegistre();
  EXPECT_EQ(g->ligne(), 3);
  EXPECT_EQ(g->ligneSel(), 3);
  EXPECT_EQ(g->colonne(), 0);

  // The first animal's fields, the hidden ones included.
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxIdent")), "FR1000000003");
  // isVisibleTo asks whether the box would show if the sheet did, so the answer doesn't depend on
  // the sheet being on screen.
  EXPECT_FALSE(test::controle(f, "MaskEdBoxIdent")->isVisibleTo(f));
  EXPECT_EQ(test::texteBoite(test::controle(f, "TextNb_1")), "5");
  EXPECT_EQ(test::texteBoite(test::controle(f, "TextNb_2")), "00013");
  EXPECT_EQ(test::texteBoite(test::controle(f, "TextNb_0")), "35");
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_3")), "01/02/2009");
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_0")), "10/03/2009");
  EXPECT_EQ(test::texteBoite(test::controle(f, "Combo1_1")), "Texel");
  EXPECT_EQ(test::texteBoite(test::controle(f, "Combo1_3")), "GAEC du Lac 00013");
  EXPECT_EQ(test::texteBoite(test::controle(f, "Combo1_7")), "0001 Engraissement");
  EXPECT_EQ(test::texteBoite(test::controle(f, "TextNb_4")), "3");
  EXPECT_TRUE(test::controle<QRadioButton>(f, "Option1_1")->isChecked());
  EXPECT_TRUE(test::controle<QRadioButton>(f, "Option3_0")->isChecked());
  EXPECT_TRUE(liste(f)->isVisibleTo(f));

  // Shown again, the sheet is only brought forward: the list stays as it was.
  delete liste(f)->takeItem(1);
  // If this call reloaded the sheet, the item just taken out would come back.
  ui::afficher(kFicheGroupe);
  EXPECT_EQ(textes(f), (QStringList{"FR1000000003", "FR1000000001"}));
}

TEST_F(GroupeCons, FicheOnARowOfAGroupListsThatAnimalAlone) {
  fermeMelangee();
  registre::Identification* r = registreOuvert();
  ui::Grille* g = r->grille();
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, test::centreCellule(g, 2, 1));
  test::traiterEvenements();
  // The double click opened the floating menu; it is closed here and its action is triggered
  // directly further down.
  r->menuFlot()->hide();
  EXPECT_EQ(partage::NbAnimalCourant, 3);
  QAction* fiche = test::action(r, "MenuFlotConsEntrée");
  ASSERT_TRUE(fiche);
  // Checked first because trigger() on a disabled action does nothing, and the failure would then
  // appear later as a missing sheet.
  ASSERT_TRUE(fiche->isEnabled());
  fiche->trigger();
  test::traiterEvenements();
  QWidget* f = ui::fenetre(kFicheGroupe);
  ASSERT_TRUE(f);
  // B belongs to an entry of 3 animals, so the group sheet must open and this other one stay
  // unloaded.
  EXPECT_FALSE(ui::estChargee("Ident_Entrées_Cons"));
  EXPECT_EQ(textes(f), QStringList{"FR1000000002"});
  EXPECT_EQ(donnees(f), std::vector<int>{b_});
  EXPECT_EQ(test::texteBoite(test::controle(f, "TextNb_2")), "00012");
}

TEST_F(GroupeCons, SexOptionsFollowTheStoredCode) {
  // Only "M", "F" and "MF" select an option. With -1 the test `o == k.option` is false for 0, 1
  // and 2, so all three buttons must be unchecked.
  const struct {
    const char* code;
    int option;  // -1: none chosen
  } cas[] = {{"M", 0}, {"F", 1}, {"MF", 2}, {"FF", -1}, {"FM", -1}, {"MA", -1}, {"FA", -1}, {"X", -1}};
  const int n = animal("FR1000000001", "M", 1, "00001", "30", "");
  registre::Identification* r = registreOuvert();
  for (const auto& k : cas) {
    EnrIdentite e = FichierEnregistrements<EnrIdentite>(kIdentitesGr).lire(n);
    e.Sexe = k.code;
    ASSERT_TRUE(FichierEnregistrements<EnrIdentite>(kIdentitesGr).ecrire(n, e));
    r->grille()->setLigne(1);
    QWidget* f = ui::afficher(kFicheGroupe);
    ASSERT_TRUE(f);
    for (int o = 0; o < 3; ++o)
      EXPECT_EQ(test::controle<QRadioButton>(f, QString("Option2_%1").arg(o))->isChecked(), o == k.option) << k.code;
    // The sheet must be unloaded between cases: an open one is just brought forward and would
    // still show the previous code.
    ui::decharger(kFicheGroupe);
  }
}

TEST_F(GroupeCons, ASelectionMadeUpwardsOrEndingOnNoAnimalListsNothing) {
  fermeMelangee();
  registre::Identification* r = registreOuvert();
  ui::Grille* g = r->grille();
  // The selection runs from row 3 up to row 1, the reverse of what boutonDroit makes.
  g->setLigne(3);
  g->setLigneSel(1);
  // D is outside the selected rows, so finding its order "00004" in the sheet proves that the
  // fields come from this shared number and not from the selection.
  partage::NumAnimalCourant = static_cast<std::int16_t>(d_);
  QWidget* f = ui::afficher(kFicheGroupe);
  ASSERT_TRUE(f);
  EXPECT_EQ(liste(f)->count(), 0);
  // The sheet shows the animal the register left current.
  EXPECT_EQ(test::texteBoite(test::controle(f, "TextNb_2")), "00004");
  ui::decharger(kFicheGroupe);

  // A selection ending on a row without a record number: the design values, no list filled.
  g->setTexte(2, 0, "");
  // Column 0 holds the record number, which was just blanked for this row.
  g->setLigne(2);
  f = ui::afficher(kFicheGroupe);
  EXPECT_EQ(liste(f)->count(), 0);
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxIdent")), "");
  EXPECT_EQ(test::controle<QComboBox>(f, "Combo1_6")->count(), 0);
  // "Combo1" is the control's design text, still there because nothing was loaded into it.
  EXPECT_EQ(test::texteBoite(test::controle(f, "Combo1_6")), "Combo1");
  // Its save is refused: no animal number.
  const auto avant = instantane();
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_EQ(textesAffiches(), QStringList{"N° d'Identification incorrect\rEnregistrement impossible"});
  EXPECT_EQ(instantane(), avant);
  EXPECT_TRUE(ui::estChargee(kFicheGroupe));
}

TEST_F(GroupeCons, ListsReloadAfterTheirEditor) {
  fermeMelangee();
  test::ajouterFournisseur(true, "Dupont", "FR_123_456");
  auto* f = boutonDroit(1, 3);
  ASSERT_TRUE(f);
  // On opening, the supplier's entry joins number and name; after the reload below the same list
  // has the name alone.
  EXPECT_EQ(test::controle<QComboBox>(f, "Combo1_4")->itemText(0), "FR_123_456 Dupont");
  // Suppliers: the name alone.
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_4"));
  // The plus button leaves the name of the list being edited in this shared variable.
  // RechargerListesSaisie uses that state and clears it, so the button has to be clicked before
  // each reload.
  EXPECT_EQ(partage::FormAppelante, "PropTiersFournAnim");
  f->RechargerListesSaisie();
  EXPECT_EQ(partage::FormAppelante, "");
  EXPECT_EQ(test::controle<QComboBox>(f, "Combo1_3")->itemText(0), "Dupont");
  EXPECT_EQ(test::controle<QComboBox>(f, "Combo1_4")->itemText(0), "Dupont");
  // Breeds: back to the default breed, in place of the animal's.
  auto* race = test::controle<QComboBox>(f, "Combo1_1");
  EXPECT_EQ(race->currentText(), "Texel");
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_1"));
  f->RechargerListesSaisie();
  EXPECT_NE(race->currentText(), "Texel");
  EXPECT_GE(race->findText(race->currentText()), 0);
  // The reloaded entries are 40 characters wide, trailing blanks included, so comparing them with
  // a bare breed name needs care.
  EXPECT_EQ(race->currentText().size(), 40);
  // Categories: 40 characters with their trailing blanks.
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_6"));
  f->RechargerListesSaisie();
  auto* categorie = test::controle<QComboBox>(f, "Combo1_6");
  ASSERT_GT(categorie->count(), 0);
  for (int i = 0; i < categorie->count(); ++i) EXPECT_EQ(categorie->itemText(i).size(), 40);
}

TEST_F(GroupeCons, AnAnimalLeavesTheListOnceConfirmed) {
  fermeMelangee();
  auto* f = boutonDroit(1, 3);
  ASSERT_TRUE(f);
  QListWidget* l = liste(f);
  const auto avant = instantane();
  // No item selected: no question.
  l->clearSelection();
  QTest::keyClick(l, Qt::Key_Delete);
  EXPECT_EQ(messages().journal.size(), 0u);
  EXPECT_EQ(l->count(), 3);

  l->setCurrentRow(1);
  // The scripted answer to the next question: false is No, and the item stays.
  messages().reponses = {false};
  QTest::keyClick(l, Qt::Key_Delete);
  EXPECT_EQ(textesAffiches(), QStringList{"CONFIRMATION DE L'EXCLUSION DE CET ANIMAL DE LA LISTE ?"});
  EXPECT_EQ(messages().journal.back().titre, "Sortie d'un élément de la liste");
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(l->count(), 3);

  l->setCurrentRow(1);
  messages().reponses = {true};
  QTest::keyClick(l, Qt::Key_Backspace);
  EXPECT_EQ(textes(f), (QStringList{"FR1000000003", "FR1000000001"}));
  // The removed row must take its record number with it, or the following animals would be saved
  // into the wrong records.
  EXPECT_EQ(donnees(f), (std::vector<int>{c_, a_}));
  // Another key does nothing.
  l->setCurrentRow(0);
  QTest::keyClick(l, Qt::Key_A);
  EXPECT_EQ(l->count(), 2);
  // Leaving the list is not an exit of the animal: no file changes.
  EXPECT_EQ(instantane(), avant);
}

// The expected files are rebuilt from the bytes read before the save, changing the lot alone in
// the chosen records. Comparing whole files then catches a missed record as well as any extra byte
// written.
TEST_F(GroupeCons, OneChangedBoxReachesEveryAnimalAndNothingElse) {
  fermeMelangee();
  auto* f = boutonDroit(1, 3);
  ASSERT_TRUE(f);
  const std::string identites = test::octets(kIdentitesGr), lots = test::octets(kAnimLotsGr),
                    viande = test::octets(kViandeGr);
  auto avant = instantane();

  // The lot typed: identity, first placement and first weighing of each animal take it.
  test::controle<QComboBox>(f, "Combo1_7")->setEditText("0002 Finition");
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_EQ(messages().journal.size(), 0u);
  EXPECT_FALSE(ui::estChargee(kFicheGroupe));
  EXPECT_EQ(partage::NumAnimalCourant, 0);

  // Generic, because the three record types each have a field named Lot.
  const auto lot = [](auto& r) { r.Lot = "0002 Finition"; };
  std::string i = identites;
  for (int n : {a_, b_, c_}) i = avecChamp<EnrIdentite>(i, n, lot);
  EXPECT_EQ(test::octets(kIdentitesGr), i);
  // A's birth placement (1) and B's entry placement (3); D's and A's later move untouched.
  std::string l = avecChamp<EnrAnimLot>(lots, 1, lot);
  // Records 1 and 3 change; 2 is D's and 4 is A's move of 01/05/2009.
  l = avecChamp<EnrAnimLot>(l, 3, lot);
  EXPECT_EQ(test::octets(kAnimLotsGr), l);
  // A's entry weighing (1) keeps its date, age, weights and count; B's deleted weighing (2) is passed
  // over; C's (4); A's later weighing (5) untouched.
  std::string v = avecChamp<EnrViande>(viande, 1, lot);
  v = avecChamp<EnrViande>(v, 3, lot);
  v = avecChamp<EnrViande>(v, 4, lot);
  EXPECT_EQ(test::octets(kViandeGr), v);
  // The hand-off file names the last animal listed, with its own band and order.
  EXPECT_EQ(test::octets("\\Identite\\CourAnimal.fic"), "\"" + std::to_string(a_) + "\",\"FR1000000001\",3,\"00011\",\r\n");

  auto apres = instantane();
  // These four files were checked above. They are taken out of both snapshots so that the rest of
  // the folder can be required to be identical.
  for (const char* fichier : {"Identite/Identites.fic", "Identite/AnimLots.fic", "Production/Viande.fic",
                              "Identite/CourAnimal.fic"}) {
    avant.erase(fichier);
    apres.erase(fichier);
  }
  EXPECT_EQ(apres, avant);

  // The register rows, found by record number; D's row untouched.
  ui::Grille* g = grilleRegistre();
  for (int ligne = 1; ligne <= 3; ++ligne) {
    EXPECT_EQ(g->texte(ligne, 16), "0002 Finition") << ligne;
    EXPECT_EQ(g->texte(ligne, 13), "Engraissement") << ligne;
    EXPECT_EQ(g->texte(ligne, 15), "3         ") << ligne;
    EXPECT_EQ(g->couleurFond(ligne, 5), ui::kJauneClair) << ligne;
  }
  EXPECT_EQ(g->texte(1, 0), QString::number(c_));
  // C's stored code is "FF" but the register shows "F".
  EXPECT_EQ(g->texte(1, 4), "F");
  EXPECT_EQ(g->texte(3, 4), "M");
  EXPECT_EQ(g->texte(4, 16), "0001 Engraissement");
  // Opening the sheet had left the grid on row 3, column 0; the save moves it to row 1, column 1.
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);
}

TEST_F(GroupeCons, ASaveWithoutChangesLeavesEveryFileAsItWas) {
  fermeMelangee();
  auto* f = boutonDroit(1, 3);
  ASSERT_TRUE(f);
  // The boxes show C's values, while A and B differ in sex, band, order, weights and origin. A
  // save that copied the boxes to each animal, instead of just the changed ones, would alter these
  // files.
  const auto avant = instantane();
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_EQ(messages().journal.size(), 0u);
  EXPECT_FALSE(ui::estChargee(kFicheGroupe));
  EXPECT_EQ(instantane(), avant);
}

TEST_F(GroupeCons, TheRefusalsWriteNothingAndKeepTheSheet) {
  fermeMelangee();
  auto* f = boutonDroit(1, 3);
  ASSERT_TRUE(f);
  const auto avant = instantane();
  // A real change is pending during all the refusals. Without it a save that went through would
  // write nothing new and the snapshots would still match.
  test::controle<QComboBox>(f, "Combo1_7")->setEditText("0002 Finition");

  // No birth date, and No to the question.
  test::saisir(test::controle(f, "MaskEdBoxDate_3"), "");
  messages().reponses = {false};
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].titre, "Date de Naissance");
  EXPECT_EQ(instantane(), avant);
  EXPECT_TRUE(ui::estChargee(kFicheGroupe));

  // A category of blanks.
  test::saisir(test::controle(f, "MaskEdBoxDate_3"), "01022009");
  // The birth date was typed back first, so the blank category is the sole reason left to refuse.
  // The next case likewise restores the category before shortening the number.
  test::controle<QComboBox>(f, "Combo1_6")->setEditText("   ");
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  // The journal isn't emptied between refusals, so the latest message is the last one.
  EXPECT_EQ(textesAffiches().back(), "Catégorie - Veuillez choisir la catégorie");
  EXPECT_EQ(instantane(), avant);
  EXPECT_TRUE(ui::estChargee(kFicheGroupe));

  // A first animal's number shorter than 5 characters.
  test::controle<QComboBox>(f, "Combo1_6")->setEditText("Agneaux");
  test::controle<ui::BoiteMasquee>(f, "MaskEdBoxIdent")->setTexte("FR12");
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_EQ(textesAffiches().back(), "N° d'Identification incorrect\rEnregistrement impossible");
  EXPECT_EQ(instantane(), avant);
  EXPECT_TRUE(ui::estChargee(kFicheGroupe));
}

TEST_F(GroupeCons, AStoredNumberTheHandOffCannotHoldIsReportedFirst) {
  fermeMelangee();
  EnrIdentite b = FichierEnregistrements<EnrIdentite>(kIdentitesGr).lire(b_);
  // The hand-off file puts the order between double quotes, so a quote inside it would break the
  // line. B is the second of three animals: the check must cover the whole list before the first
  // write, or C would already be saved.
  b.Ordre = "00\"12";
  ASSERT_TRUE(FichierEnregistrements<EnrIdentite>(kIdentitesGr).ecrire(b_, b));
  auto* f = boutonDroit(1, 3);
  ASSERT_TRUE(f);
  const auto avant = instantane();
  test::controle<QComboBox>(f, "Combo1_7")->setEditText("0002 Finition");
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(textesAffiches()[0].contains("FR1000000002")) << textesAffiches()[0].toStdString();
  EXPECT_TRUE(textesAffiches()[0].contains("Rien n'a été enregistré"));
  EXPECT_EQ(instantane(), avant);
  EXPECT_TRUE(ui::estChargee(kFicheGroupe));
}

// A power cut before any write of a group correction: at the next start the folder is as before the
// save or as after it.
TEST_F(GroupeCons, APowerCutBeforeAnyWriteOfTheCorrectionLeavesTheFolderAsBeforeItOrAfterIt) {
  // Declared outside because the preparation opens the sheet and the cut action clicks on it.
  QWidget* f = nullptr;
  const test::BilanCoupures bilan = test::couperChaqueEcriture(
      [&] {
        fermeMelangee();
        f = boutonDroit(1, 3);
        ASSERT_TRUE(f);
        test::controle<QComboBox>(f, "Combo1_7")->setEditText("0002 Finition");
      },
      [&] { test::cliquer(f, "Command1_1"); },
      [] {
        // Pending events run first, then the windows are unloaded, so no sheet from one run is
        // left for the next.
        test::traiterEvenements();
        ui::dechargerTout();
      });
  // A complete correction writes more than this: 3 identities, 2 placements and 3 weighings, plus
  // the hand-off. The floor keeps the test from passing because no write was cut.
  EXPECT_GE(bilan.ecritures, 6);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

TEST_F(GroupeCons, AFailedWriteNamesTheFileAndTheAnimalAndASecondSaveCompletes) {
  fermeMelangee();
  auto* f = boutonDroit(1, 3);
  ASSERT_TRUE(f);
  test::controle<QComboBox>(f, "Combo1_7")->setEditText("0002 Finition");
  // The three identities are written, then B's placement; the placements stop at A's.
  essai::echouerALEcriture(5);
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 1u);
  const QString m = textesAffiches()[0];
  EXPECT_TRUE(m.contains("AnimLots.fic")) << m.toStdString();
  EXPECT_TRUE(m.contains("FR1000000001")) << m.toStdString();
  EXPECT_TRUE(m.contains("avant lui")) << m.toStdString();
  EXPECT_TRUE(ui::estChargee(kFicheGroupe));
  // Placement 3 is B's and is done, placement 1 is A's and isn't, and the weighings haven't been
  // started.
  EXPECT_EQ(FichierEnregistrements<EnrAnimLot>(kAnimLotsGr).lire(3).Lot, "0002 Finition");
  EXPECT_EQ(FichierEnregistrements<EnrAnimLot>(kAnimLotsGr).lire(1).Lot, "0001 Engraissement");
  EXPECT_EQ(FichierEnregistrements<EnrViande>(kViandeGr).lire(1).Lot, "0001 Engraissement");

  // The identities already hold the new lot at this point. The second save must still see the lot
  // as changed by the user and carry it to the records that the first one didn't reach.
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_FALSE(ui::estChargee(kFicheGroupe));
  for (int r : {1, 3}) EXPECT_EQ(FichierEnregistrements<EnrAnimLot>(kAnimLotsGr).lire(r).Lot, "0002 Finition") << r;
  for (int r : {1, 3, 4}) EXPECT_EQ(FichierEnregistrements<EnrViande>(kViandeGr).lire(r).Lot, "0002 Finition") << r;
}

TEST_F(GroupeCons, ItemsNamingNoAnimalArePassedOverAndAnEmptyListWritesNothing) {
  fermeMelangee();
  auto* f = boutonDroit(1, 3);
  ASSERT_TRUE(f);
  // 0 is no record number and 999 is past the end of the file. Both items go in after C, so the
  // first animal of the list stays the same; insertItem gives them to the list, which deletes
  // them.
  for (int n : {0, 999}) {
    auto* item = new QListWidgetItem("FR0");
    item->setData(Qt::UserRole, n);
    liste(f)->insertItem(1, item);
  }
  test::controle<QComboBox>(f, "Combo1_7")->setEditText("0002 Finition");
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_EQ(messages().journal.size(), 0u);
  for (int n : {a_, b_, c_}) EXPECT_EQ(FichierEnregistrements<EnrIdentite>(kIdentitesGr).lire(n).Lot, "0002 Finition");
  EXPECT_EQ(FichierEnregistrements<EnrIdentite>(kIdentitesGr).lire(d_).Lot, "0001 Engraissement");

  // Every animal removed: nothing written, the sheet closes.
  f = boutonDroit(1, 2);
  ASSERT_TRUE(f);
  liste(f)->clear();
  const auto avant = instantane();
  // A changed lot again, so that a save falling back on the shown animal would be seen in the
  // files.
  test::controle<QComboBox>(f, "Combo1_7")->setEditText("0005 Autre");
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_FALSE(ui::estChargee(kFicheGroupe));
  EXPECT_EQ(instantane(), avant);
}

TEST_F(GroupeCons, TheRegisterRowsAreWrittenOnlyWhileTheRegisterIsOpen) {
  fermeMelangee();
  auto* f = boutonDroit(1, 3);
  ASSERT_TRUE(f);
  // The sheet must outlive the register it was opened from, and the save mustn't load the register
  // again to update its rows.
  ui::decharger(QStringLiteral("Identification"));
  test::traiterEvenements();
  ASSERT_TRUE(ui::estChargee(kFicheGroupe));
  test::controle<QComboBox>(f, "Combo1_7")->setEditText("0002 Finition");
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_EQ(messages().journal.size(), 0u);
  EXPECT_FALSE(ui::estChargee(QStringLiteral("Identification")));
  EXPECT_EQ(FichierEnregistrements<EnrIdentite>(kIdentitesGr).lire(a_).Lot, "0002 Finition");
}

TEST_F(GroupeCons, TaureauxFillsTheListOfRams) {
  fermeMelangee();
  // Outer blanks are ignored but case counts.
  const struct {
    const char* categorie;
    bool liste;
  } cas[] = {{"Taureaux", true}, {"  Taureaux  ", true}, {"taureaux", false}, {"Béliers", false}};
  for (const auto& k : cas) {
    // The save at the end of each round closes the sheet, so it is opened again from the register.
    auto* f = boutonDroit(1, 3);
    ASSERT_TRUE(f);
    test::controle<QComboBox>(f, "Combo1_6")->setEditText(k.categorie);
    ASSERT_TRUE(test::cliquer(f, "Command1_1"));
    QWidget* beliers = ui::fenetre(QStringLiteral("PropAnimReproMâles"));
    EXPECT_EQ(beliers != nullptr, k.liste) << k.categorie;
    if (beliers) {
      // The three boxes carry the values of C, the first animal of the list.
      EXPECT_EQ(test::texteBoite(test::controle(beliers, "Text1_0")), "FR1000000003");
      EXPECT_EQ(test::texteBoite(test::controle(beliers, "Combo1")), "Texel");
      EXPECT_EQ(test::texteBoite(test::controle(beliers, "Combo2")), "GAEC du Lac 00013");
      // A window left open would still be found in the next round and make a `false` case fail.
      ui::decharger(QStringLiteral("PropAnimReproMâles"));
    }
  }
}

TEST_F(GroupeCons, SuiteShowsOnePedigreeSheetPerAnimalEachSavingItsOwnRecord) {
  fermeMelangee();
  genealogie::enregistrerFenetres();
  auto* f = boutonDroit(1, 3);
  ASSERT_TRUE(f);
  test::controle<QComboBox>(f, "Combo1_7")->setEditText("0002 Finition");
  // click() works on an enabled button even when it isn't shown, and this button is among those
  // that Tab skips.
  test::controle<QPushButton>(f, "Command1_0")->click();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(kFicheGroupe));
  for (int n : {c_, b_, a_}) {
    // The sheets follow one another under a single name, in list order. Saving one lets the next
    // appear once events have run, so each save must go to the record of its own animal; after A
    // none is left.
    QWidget* g = ui::fenetre(QStringLiteral("Ident_Généalogie_Cons"));
    ASSERT_TRUE(g) << n;
    ASSERT_TRUE(test::cliquer(g, "Command1"));
    test::traiterEvenements();
    const EnrGenea e = FichierEnregistrements<EnrGenea>("\\Identite\\Généa.fic").lire(n);
    const EnrIdentite i = FichierEnregistrements<EnrIdentite>(kIdentitesGr).lire(n);
    EXPECT_EQ(e.NumNational, i.NumNational) << n;
    EXPECT_EQ(e.Bande, i.Bande) << n;
    EXPECT_EQ(e.Ordre, i.Ordre) << n;
  }
  EXPECT_FALSE(ui::estChargee(QStringLiteral("Ident_Généalogie_Cons")));
}

TEST_F(GroupeCons, SortieOpensTheGroupedExitAndWritesNothing) {
  fermeMelangee();
  auto* f = boutonDroit(1, 3);
  ASSERT_TRUE(f);
  const auto avant = instantane();
  // Not built yet: nothing happens.
  ui::retirerFenetre(QStringLiteral("Ident_Sorties_Gr"));
  ASSERT_TRUE(test::cliquer(f, "Command2"));
  EXPECT_TRUE(ui::estChargee(kFicheGroupe));
  // A grouped exit that copies the list while it loads.
  QStringList copie;
  // This builder runs when Command2 is clicked, not here. It reads the sheet's list by name while
  // the exit window is being made, so the sheet must still be loaded, with its list complete, at
  // that moment.
  ui::enregistrerFenetre(QStringLiteral("Ident_Sorties_Gr"), [&copie] {
    auto* w = new QWidget;
    if (auto* l = ui::fenetre(QStringLiteral("Ident_Entrées_Engr_Cons"))->findChild<QListWidget*>("ListIdent"))
      for (int i = 0; i < l->count(); ++i)
        copie << l->item(i)->text() + "=" + QString::number(l->item(i)->data(Qt::UserRole).toInt());
    return w;
  });
  ASSERT_TRUE(test::cliquer(f, "Command2"));
  EXPECT_TRUE(ui::estChargee(QStringLiteral("Ident_Sorties_Gr")));
  EXPECT_EQ(copie, (QStringList{"FR1000000003=" + QString::number(c_), "FR1000000002=" + QString::number(b_),
                                "FR1000000001=" + QString::number(a_)}));
  EXPECT_EQ(instantane(), avant);
}

TEST_F(GroupeCons, TheFocusStartsOnTheListAndTabSkipsTheUnseenBoxes) {
  fermeMelangee();
  auto* f = boutonDroit(1, 3);
  ASSERT_TRUE(f);
  // A widget takes the keyboard focus only in an active window, hence the activation before the
  // check.
  test::activer(f);
  EXPECT_EQ(QApplication::focusWidget(), liste(f));
  // Tab goes round the visible controls only.
  QWidget* w = liste(f);
  // The focus chain is circular, so forty steps may pass the same control more than once. Widgets
  // without the Tab bit are skipped, as Tab doesn't stop on them.
  for (int i = 0; i < 40; ++i) {
    w = w->nextInFocusChain();
    if (w->focusPolicy() & Qt::TabFocus) {
      EXPECT_TRUE(w->isVisibleTo(f)) << w->objectName().toStdString();
    }
  }
  // A hidden control must refuse focus altogether, by click or by code as well as by Tab.
  for (const char* nom : {"Text_0", "Text_1", "TextNb_0", "TextNb_3", "Check1_0", "MaskEdBoxDate_1", "Combo1_3",
                          "MaskEdBoxIdent", "Command1_0"})
    EXPECT_EQ(test::controle(f, nom)->focusPolicy(), Qt::NoFocus) << nom;
}

}  // namespace
}  // namespace korvel
