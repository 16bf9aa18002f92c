// The lots register editor "PropAnimLots", driven offscreen: the list of lots and the number
// offered, a creation with its first stay and a rewrite of a lot with its current stay (the exact
// bytes of both records and both count files), the refusals, the writes that fail half-way, the
// place lists with their reload after a "+", and the closing inside the animal reference hub.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AjustementFenetre.h"
#include "EditeursListes.h"
#include "ListeEnBloc.h"
#include "BoiteMasquee.h"
#include "Compteur.h"
#include "EssaiBoites.h"
#include "FichesTiers.h"
#include "EssaiCarnet.h"
#include "FenetresTypes.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Lots.h"
#include "OctetsAttendus.h"
#include "OuverturesFichier.h"
#include "Partage.h"
#include "PropAnimLots.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

using references::PropAnimLots;
using test::octets;
using test::octetsLot;

const std::string kLots = "\\Identite\\Lots.fic";
const std::string kSejours = "\\Identite\\MvtLots.fic";
const std::string kCompteLots = "\\Identite\\CourLots.fic";
const std::string kCompteSejours = "\\Identite\\CourMvtLots.fic";
const std::string kHiver = "Paille fraîche, foin à volonté";

class EditeurLots : public test::EssaiCarnet {
 protected:
  // The farm's places: parcels "Le Pré Haut" (1), a deleted one (2), "Les Vergnes" (3); buildings
  // (sites) "Bergerie" (1), "Tunnel" (2).
  static void ajouterLieux() {
    test::ajouterCarte(compteurs::ExplParcelles, "Le Pré Haut");
    test::ajouterCarte(compteurs::ExplParcelles, "@@@La Combe");
    test::ajouterCarte(compteurs::ExplParcelles, "Les Vergnes");
    test::ajouterCarte(compteurs::ExplBat, "Bergerie");
    test::ajouterCarte(compteurs::ExplBat, "Tunnel");
  }

  static PropAnimLots* ouvrir() {
    auto* f = qobject_cast<PropAnimLots*>(ui::afficher(QStringLiteral("PropAnimLots")));
    EXPECT_TRUE(f);
    test::traiterEvenements();
    return f;
  }

  static QLineEdit* nom(QWidget* f) { return test::controle<QLineEdit>(f, "Text1"); }
  static QString numero(QWidget* f) { return test::texteBoite(test::controle(f, "Text2")); }
  static QComboBox* lieu(QWidget* f, int k) { return test::controle<QComboBox>(f, QStringLiteral("Combo1_%1").arg(k)); }
  static ui::BoiteMasquee* date(QWidget* f) { return test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_0"); }
  static QTextEdit* remarque(QWidget* f) { return test::controle<QTextEdit>(f, "RichTextBox"); }
  static QStringList elements(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }

  // A click on row `ligne` of the list (0 the first), as a mouse makes it.
  static void cliquerLot(PropAnimLots* f, int ligne) {
    QListView* v = f->liste();
    const QModelIndex i = v->model()->index(ligne, 0);
    v->scrollTo(i);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
  }

  // The boxes of a new lot, then "Enregistrer".
  static void creer(PropAnimLots* f, const QString& n, const QString& parcelle, const QString& batiment,
                    const QString& du, const std::string& observation) {
    nom(f)->setText(n);
    if (!parcelle.isNull()) {
      ASSERT_TRUE(test::choisir(lieu(f, 0), parcelle));
    }
    if (!batiment.isNull()) {
      ASSERT_TRUE(test::choisir(lieu(f, 1), batiment));
    }
    test::saisir(date(f), QString(du).remove(u'/'));
    remarque(f)->setPlainText(QString::fromStdString(observation));
    ASSERT_TRUE(test::cliquer(f, "Command1"));
  }

  static std::string lot(int n) { return test::enregistrement(kLots, n, 398); }
  static std::string sejour(int n) { return test::enregistrement(kSejours, n, 398); }

  // The lot files, as bytes.
  static std::vector<std::string> fichiers() {
    return {octets(kLots), octets(kSejours), octets(kCompteLots), octets(kCompteSejours)};
  }
};

// --- Loading -------------------------------------------------------------------------------------

TEST_F(EditeurLots, OnEmptyFilesTheListIsEmptyAndTheNumberIs0001) {
  partage::SuffixeTitre = " - GAEC des Causses";
  PropAnimLots* f = ouvrir();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Lots d'animaux") << "no caption suffix";
  EXPECT_TRUE(f->lots().isEmpty());
  EXPECT_EQ(numero(f), "0001");
  EXPECT_EQ(test::texteBoite(date(f)), partage::DateDuJour);
  EXPECT_FALSE(f->modeModification());
  EXPECT_EQ(lieu(f, 0)->count(), 0);
  EXPECT_EQ(lieu(f, 1)->count(), 0);
}

TEST_F(EditeurLots, TheListShowsTheLiveLotsInRecordOrderAndOffersTheNumberAfterTheCount) {
  test::ajouterLot("Brebis");
  test::ajouterLot("  Agneaux 2024  ");
  test::ajouterLot("@@@Supprimé");
  test::ajouterLot("Béliers");
  PropAnimLots* f = ouvrir();
  EXPECT_EQ(f->lots(), (QStringList{"0001 Brebis", "0002 Agneaux 2024", "0004 Béliers"}));
  EXPECT_EQ(numero(f), "0005");
}

// While the lots are as they were read, the editor opened again lists them without reading the
// lot file; a lot written since, by this editor or another window, is read and listed.
TEST_F(EditeurLots, UnchangedLotsAreListedAgainWithoutReadingTheirFile) {
  test::ajouterLot("Brebis");
  test::ajouterLot("Béliers");
  PropAnimLots* f = ouvrir();
  ASSERT_TRUE(f);
  const QStringList avant = f->lots();
  ASSERT_EQ(avant, (QStringList{"0001 Brebis", "0002 Béliers"}));
  test::OuverturesFichier ouvertures(chemin(compteurs::Lots.fichier).string());
  ui::decharger(QStringLiteral("PropAnimLots"));
  test::traiterEvenements();
  f = ouvrir();
  ASSERT_TRUE(f);
  EXPECT_EQ(ouvertures.compter(), 0) << "opened again";
  EXPECT_EQ(f->lots(), avant);
  ui::decharger(QStringLiteral("PropAnimLots"));
  test::traiterEvenements();
  test::ajouterLot("Agneaux");
  ouvertures.compter();
  f = ouvrir();
  ASSERT_TRUE(f);
  EXPECT_GE(ouvertures.compter(), 1) << "a lot written since";
  EXPECT_EQ(f->lots(), (QStringList{"0001 Brebis", "0002 Béliers", "0003 Agneaux"}));
  nom(f)->setText(QStringLiteral("Antenaises"));
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_EQ(f->lots(), (QStringList{"0001 Brebis", "0002 Béliers", "0003 Agneaux", "0004 Antenaises"}));
}

// While the places are as they were read, the editor opened again fills its place lists without
// reading the parcels' and the buildings' files; a place written since is read and offered.
TEST_F(EditeurLots, UnchangedPlacesAreOfferedAgainWithoutReadingTheirFiles) {
  ajouterLieux();
  PropAnimLots* f = ouvrir();
  ASSERT_TRUE(f);
  test::OuverturesFichier parcelles(chemin(compteurs::ExplParcelles.fichier).string());
  test::OuverturesFichier batiments(chemin(compteurs::ExplBat.fichier).string());
  ui::decharger(QStringLiteral("PropAnimLots"));
  test::traiterEvenements();
  f = ouvrir();
  ASSERT_TRUE(f);
  EXPECT_EQ(parcelles.compter(), 0);
  EXPECT_EQ(batiments.compter(), 0);
  EXPECT_EQ(elements(lieu(f, 0)), (QStringList{"Le Pré Haut", "Les Vergnes"}));
  EXPECT_EQ(lieu(f, 0)->itemData(1).toInt(), 3);
  EXPECT_EQ(elements(lieu(f, 1)), (QStringList{"Bergerie", "Tunnel"}));
  EXPECT_EQ(lieu(f, 1)->currentText(), "Bergerie");
  ui::decharger(QStringLiteral("PropAnimLots"));
  test::traiterEvenements();
  test::ajouterCarte(compteurs::ExplBat, "Hangar");
  f = ouvrir();
  ASSERT_TRUE(f);
  EXPECT_EQ(parcelles.compter(), 0);
  EXPECT_GE(batiments.compter(), 1) << "a building written since";
  EXPECT_EQ(elements(lieu(f, 1)), (QStringList{"Bergerie", "Tunnel", "Hangar"}));
}

TEST_F(EditeurLots, ThePlaceListsOfferTheLiveCardsUpToTheCountTheFirstSelected) {
  ajouterLieux();
  test::ajouterCarte(compteurs::ExplParcelles, "Champ du moulin");
  ASSERT_TRUE(ecrireCompteur(compteurs::ExplParcelles, 3));  // the fourth card is past the count
  PropAnimLots* f = ouvrir();
  EXPECT_EQ(elements(lieu(f, 0)), (QStringList{"Le Pré Haut", "Les Vergnes"}));
  EXPECT_EQ(lieu(f, 0)->currentData().toInt(), 1);
  EXPECT_EQ(lieu(f, 0)->itemData(1).toInt(), 3);
  EXPECT_EQ(elements(lieu(f, 1)), (QStringList{"Bergerie", "Tunnel"}));
  EXPECT_EQ(lieu(f, 1)->currentText(), "Bergerie");
}

// The place lists are fitted to their longest place when they first open, not when the editor is
// shown: opened, each is as wide as the same places listed one by one.
TEST_F(EditeurLots, ThePlaceListsOpenAsWideAsTheirLongestPlace) {
  ajouterLieux();
  test::ajouterCarte(compteurs::ExplParcelles, "Champ du moulin de la Haute Vergne, côté route");
  test::ajouterCarte(compteurs::ExplBat, "Bergerie neuve, aile nord");
  PropAnimLots* f = ouvrir();
  ASSERT_TRUE(f);
  for (int k = 0; k < 2; ++k) {
    QComboBox* c = lieu(f, k);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->property("korvelListeAjustee").toBool()) << k << ": fitted before it opens";
    QComboBox memes;
    memes.setFont(c->font());
    for (int i = 0; i < c->count(); ++i) memes.addItem(c->itemText(i));
    ui::ajusterListeDeroulante(&memes);
    c->showPopup();
    test::traiterEvenements();
    EXPECT_EQ(c->property("korvelLargeurItems").toInt(), memes.property("korvelLargeurItems").toInt()) << k;
    EXPECT_EQ(c->view()->minimumWidth(), memes.view()->minimumWidth()) << k;
    EXPECT_GT(c->view()->viewport()->width(), c->view()->fontMetrics().horizontalAdvance(c->itemText(c->count() - 1)))
        << k;
    c->hidePopup();
  }
}

TEST_F(EditeurLots, LettersTypedInAPlaceListChangeNothing) {
  ajouterLieux();
  PropAnimLots* f = ouvrir();
  test::activer(f);
  QComboBox* c = lieu(f, 0);
  c->setFocus();
  test::touche(c, Qt::Key_L, "L");
  test::touche(c, Qt::Key_E, "e");
  test::touche(c, Qt::Key_S, "s");
  test::touche(c, Qt::Key_Backspace);
  EXPECT_EQ(c->currentText(), "Le Pré Haut");
  EXPECT_EQ(elements(c).size(), 2);
}

// --- Creating a lot ----------------------------------------------------------------------------------

TEST_F(EditeurLots, ACreationOnEmptyFilesWritesLotOneWithStayOne) {
  ajouterLieux();
  PropAnimLots* f = ouvrir();
  creer(f, "Brebis", "Les Vergnes", "Tunnel", "01/03/2025", kHiver);

  EXPECT_EQ(octets(kLots), octetsLot(1, 1, 1, "Brebis", "Les Vergnes", "Tunnel", "01/03/2025", "__/__/____", kHiver));
  EXPECT_EQ(octets(kSejours), octetsLot(1, 1, 1, "Brebis", "Les Vergnes", "Tunnel", "01/03/2025", "", kHiver));
  EXPECT_EQ(octets(kCompteLots), "1\r\n");
  EXPECT_EQ(octets(kCompteSejours), "1\r\n");
  EXPECT_EQ(f->lots(), QStringList{"0001 Brebis"});
  EXPECT_EQ(numero(f), "0002");
  // The name is emptied; the places, the date and the remark stay for the next lot.
  EXPECT_EQ(nom(f)->text(), "");
  EXPECT_EQ(lieu(f, 0)->currentText(), "Les Vergnes");
  EXPECT_EQ(lieu(f, 1)->currentText(), "Tunnel");
  EXPECT_EQ(test::texteBoite(date(f)), "01/03/2025");
  EXPECT_EQ(remarque(f)->toPlainText().toStdString(), kHiver);
  EXPECT_FALSE(f->modeModification());
  EXPECT_TRUE(messages().journal.empty());
}

TEST_F(EditeurLots, StayNumbersRunAcrossLotsAndTheNextLotKeepsThePlaces) {
  ajouterLieux();
  test::ajouterLot("Brebis", "Le Pré Haut", "Bergerie", "01/01/2025");
  // Three moves of lot 1: stays 2, 3 and 4.
  for (const char* du : {"01/02/2025", "01/03/2025", "01/04/2025"}) {
    EnrLot s = EnrLot::disposition().vierge();
    s.NumLot = 1;
    s.NomLot = "Brebis";
    s.Du = du;
    s.Au = "__/__/____";
    test::ajouterSejour(s);
  }
  const std::string lot1 = lot(1), sejours = octets(kSejours);
  PropAnimLots* f = ouvrir();
  EXPECT_EQ(numero(f), "0002");
  creer(f, "Agneaux", "Le Pré Haut", "Bergerie", "", "");

  EXPECT_EQ(lot(2), octetsLot(2, 5, 2, "Agneaux", "Le Pré Haut", "Bergerie", "__/__/____", "__/__/____", ""));
  EXPECT_EQ(sejour(5), octetsLot(5, 2, 2, "Agneaux", "Le Pré Haut", "Bergerie", "__/__/____", "", ""));
  EXPECT_EQ(octets(kSejours).substr(0, 4 * 398), sejours);
  EXPECT_EQ(lot(1), lot1);
  EXPECT_EQ(octets(kCompteLots), "2\r\n");
  EXPECT_EQ(octets(kCompteSejours), "5\r\n");

  // A second lot in the same place: the boxes kept give it the same place.
  nom(f)->setText("Agnelles");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(lot(3), octetsLot(3, 6, 3, "Agnelles", "Le Pré Haut", "Bergerie", "__/__/____", "__/__/____", ""));
  EXPECT_EQ(f->lots(), (QStringList{"0001 Brebis", "0002 Agneaux", "0003 Agnelles"}));
  EXPECT_EQ(numero(f), "0004");
}

TEST_F(EditeurLots, WithoutPlacesALotIsSavedWithBlankPlaces) {
  PropAnimLots* f = ouvrir();
  creer(f, "Vides", QString(), QString(), "", "");
  EXPECT_EQ(lot(1), octetsLot(1, 1, 1, "Vides", "", "", "__/__/____", "__/__/____", ""));
  EXPECT_EQ(sejour(1), octetsLot(1, 1, 1, "Vides", "", "", "__/__/____", "", ""));
}

TEST_F(EditeurLots, TwoLotsMayBearTheSameName) {
  PropAnimLots* f = ouvrir();
  creer(f, "Brebis", QString(), QString(), "", "");
  creer(f, "Brebis", QString(), QString(), "", "");
  EXPECT_EQ(f->lots(), (QStringList{"0001 Brebis", "0002 Brebis"}));
}

TEST_F(EditeurLots, LotsHiddenAtTheEndOfTheFileAreNeverOverwritten) {
  test::ajouterLot("Brebis");
  test::ajouterLot("Agneaux");
  test::ajouterLot("@@@Caché");
  test::ajouterLot("@@@Caché aussi");
  const std::string avant = octets(kLots).substr(0, 4 * 398);
  PropAnimLots* f = ouvrir();
  EXPECT_EQ(f->lots(), (QStringList{"0001 Brebis", "0002 Agneaux"}));
  EXPECT_EQ(numero(f), "0005") << "the number after the count, not after the last lot listed";
  creer(f, "Béliers", QString(), QString(), "", "");
  EXPECT_EQ(octets(kLots).substr(0, 4 * 398), avant);
  EXPECT_EQ(lot(5), octetsLot(5, 5, 5, "Béliers", "", "", "__/__/____", "__/__/____", ""));
  EXPECT_EQ(octets(kCompteLots), "5\r\n");
  EXPECT_EQ(f->lots(), (QStringList{"0001 Brebis", "0002 Agneaux", "0005 Béliers"}));
}

TEST_F(EditeurLots, TheNumberIsTakenAtTheSaveNotWhenTheEditorOpened) {
  PropAnimLots* f = ouvrir();
  EXPECT_EQ(numero(f), "0001");
  test::ajouterLot("Créé ailleurs");  // lot 1 and stay 1, written meanwhile
  creer(f, "Brebis", QString(), QString(), "", "");
  EXPECT_EQ(lot(1), octetsLot(1, 1, 1, "Créé ailleurs", "", "", "", "__/__/____", ""));
  EXPECT_EQ(lot(2), octetsLot(2, 2, 2, "Brebis", "", "", "__/__/____", "__/__/____", ""));
  EXPECT_EQ(octets(kCompteLots), "2\r\n");
  EXPECT_EQ(octets(kCompteSejours), "2\r\n");
}

// --- Refusals --------------------------------------------------------------------------------------

TEST_F(EditeurLots, AnEmptyNameOrOneThatWouldHideTheLotIsRefusedWithNothingWritten) {
  ajouterLieux();
  test::ajouterLot("Brebis", "Le Pré Haut", "Bergerie", "01/01/2025", "Hiver");
  // When the message box closes, the desktop hands the keyboard to the window behind the editor.
  QWidget derriere;
  derriere.show();
  messages().apresMessage = [&derriere] { test::activer(&derriere); };
  for (bool modification : {false, true}) {
    for (const char* refuse : {"", "    ", "@@@Caché", "@@@"}) {
      PropAnimLots* f = ouvrir();
      test::activer(f);
      if (modification) cliquerLot(f, 0);
      const std::vector<std::string> avant = fichiers();
      messages().journal.clear();
      messages().bips = 0;
      nom(f)->setText(QString::fromUtf8(refuse));
      test::saisir(date(f), "05052025");
      ASSERT_TRUE(test::cliquer(f, "Command1"));
      test::traiterEvenements();
      ASSERT_EQ(messages().journal.size(), 1u) << refuse;
      EXPECT_EQ(messages().journal[0].texte, "Veuillez renseigner l'Intitulé");
      EXPECT_EQ(messages().journal[0].titre, "Enregistrement");
      EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
      EXPECT_EQ(messages().bips, 1);
      EXPECT_EQ(fichiers(), avant) << refuse;
      EXPECT_EQ(QApplication::activeWindow(), f);
      EXPECT_EQ(QApplication::focusWidget(), nom(f));
      EXPECT_EQ(f->modeModification(), modification);
      EXPECT_EQ(nom(f)->text(), QString::fromUtf8(refuse));
      EXPECT_EQ(test::texteBoite(date(f)), "05/05/2025");
      ui::decharger("PropAnimLots");
    }
  }
  messages().apresMessage = nullptr;
}

TEST_F(EditeurLots, ACreationIntoAFullFileIsRefusedWithNothingWritten) {
  struct Cas {
    const Compteur& plein;
    const char* fichier;
    const char* numero;  // the number offered
  } cas[] = {{compteurs::Lots, "Le fichier \\Identite\\Lots.fic est plein", ""},
             {compteurs::MvtLots, "Le fichier \\Identite\\MvtLots.fic est plein", "0001"}};
  for (const Cas& c : cas) {
    ASSERT_TRUE(ecrireCompteur(compteurs::Lots, 0));
    ASSERT_TRUE(ecrireCompteur(compteurs::MvtLots, 0));
    ASSERT_TRUE(ecrireCompteur(c.plein, kNumeroMax));
    PropAnimLots* f = ouvrir();
    EXPECT_EQ(numero(f), c.numero);
    const std::vector<std::string> avant = fichiers();
    messages().journal.clear();
    creer(f, "Brebis", QString(), QString(), "", "");
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_TRUE(messages().journal[0].texte.startsWith(QString::fromUtf8(c.fichier)))
        << messages().journal[0].texte.toStdString();
    EXPECT_EQ(fichiers(), avant);
    EXPECT_EQ(nom(f)->text(), "Brebis");
    ui::decharger("PropAnimLots");
  }
}

TEST_F(EditeurLots, AWrongDateIsEmptiedWhenTheBoxIsLeftAndItsClickSavesNothing) {
  PropAnimLots* f = ouvrir();
  test::activer(f);
  test::saisir(date(f), "31042025");
  EXPECT_EQ(test::texteBoite(date(f)), "__/__/____");
  EXPECT_EQ(messages().bips, 2);
  EXPECT_TRUE(messages().journal.empty());

  // Typed again and "Enregistrer" clicked straight away: the click that takes the focus from the
  // refused date saves nothing.
  nom(f)->setText("Brebis");
  date(f)->setFocus();
  test::traiterEvenements();
  test::taper(date(f), "31042025");
  auto* bouton = test::controle<QPushButton>(f, "Command1");
  QTest::mouseClick(bouton, Qt::LeftButton);
  test::traiterEvenements();
  EXPECT_EQ(octets(kCompteLots), "0\r\n");
  EXPECT_EQ(test::texteBoite(date(f)), "__/__/____");
  EXPECT_EQ(nom(f)->text(), "Brebis");
  // The next click saves the lot with the emptied date.
  QTest::mouseClick(bouton, Qt::LeftButton);
  test::traiterEvenements();
  EXPECT_EQ(lot(1), octetsLot(1, 1, 1, "Brebis", "", "", "__/__/____", "__/__/____", ""));
}

// --- Writes that fail --------------------------------------------------------------------------------

TEST_F(EditeurLots, ACreationStoppedHalfWayIsCompletedByTheNextClick) {
  ajouterLieux();
  test::ajouterLot("Brebis", "Le Pré Haut", "Bergerie", "01/01/2025");
  const std::vector<std::string> initial = fichiers();
  const auto remettre = [&] {
    const char* noms[] = {"\\Identite\\Lots.fic", "\\Identite\\MvtLots.fic", "\\Identite\\CourLots.fic",
                          "\\Identite\\CourMvtLots.fic"};
    for (std::size_t i = 0; i < 4; ++i) test::poser(noms[i], initial[i]);
  };
  // A sound creation, for reference.
  PropAnimLots* f = ouvrir();
  creer(f, "Agneaux", "Les Vergnes", "Tunnel", "02/02/2025", kHiver);
  const std::vector<std::string> attendu = fichiers();
  ASSERT_TRUE(messages().journal.empty());
  ui::decharger("PropAnimLots");

  const char* fichierEnEchec[] = {"\\Identite\\MvtLots.fic", "\\Identite\\Lots.fic", "\\Identite\\CourMvtLots.fic",
                                  "\\Identite\\CourLots.fic"};
  for (int k = 1; k <= 4; ++k) {
    remettre();
    f = ouvrir();
    messages().journal.clear();
    essai::echouerALEcriture(k);
    creer(f, "Agneaux", "Les Vergnes", "Tunnel", "02/02/2025", kHiver);
    essai::echouerALEcriture(0);
    ASSERT_EQ(messages().journal.size(), 1u) << k;
    const QString message = messages().journal[0].texte;
    EXPECT_TRUE(message.startsWith("Écriture impossible dans le fichier " + QString::fromLatin1(fichierEnEchec[k - 1]) + " :"))
        << k << " " << message.toStdString();
    EXPECT_EQ(messages().journal[0].titre, "Enregistrement");
    EXPECT_EQ(message.contains("Le lot N° 2 n'est créé qu'en partie"), k > 1) << message.toStdString();
    // No count names a record not written, and the list shows no lot half made.
    EXPECT_EQ(lireCompteur(compteurs::Lots), 1) << k;
    EXPECT_EQ(lireCompteur(compteurs::MvtLots), k == 4 ? 2 : 1) << k;
    EXPECT_EQ(f->lots(), QStringList{"0001 Brebis"});
    EXPECT_EQ(numero(f), "0002");
    EXPECT_EQ(nom(f)->text(), "Agneaux") << "the boxes stay for another try";
    // The next click completes the same lot: the files of one sound creation.
    messages().journal.clear();
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    EXPECT_TRUE(messages().journal.empty()) << k;
    EXPECT_EQ(fichiers(), attendu) << k;
    EXPECT_EQ(f->lots(), (QStringList{"0001 Brebis", "0002 Agneaux"}));
    EXPECT_EQ(numero(f), "0003");
    ui::decharger("PropAnimLots");
  }
}

// --- Rewriting a lot ---------------------------------------------------------------------------------

class RecritureLot : public EditeurLots {
 protected:
  RecritureLot() {
    ajouterLieux();
    test::ajouterLot("Brebis", "Le Pré Haut", "Bergerie", "01/01/2025", "Hiver");   // lot 1, stay 1
    test::ajouterLot("Agnelles", "Le Pré Haut", "Bergerie", "05/01/2025", "Hiver");  // lot 2, stay 2
    // Lot 2 moved since: stay 2 closed, stay 3 its current one, ended by mistake.
    EnrLot s = FichierEnregistrements<EnrLot>(kSejours).lire(2);
    s.Au = "09/02/2025";
    EXPECT_TRUE(FichierEnregistrements<EnrLot>(kSejours).ecrire(2, s));
    s.NumRenvoi = 0;
    s.Localisation1 = "Les Vergnes";
    s.Du = "10/02/2025";
    s.Au = "20/03/2025";
    s.Observation = "Herbe";
    const int trois = test::ajouterSejour(s);
    EnrLot l = FichierEnregistrements<EnrLot>(kLots).lire(2);
    l.NumRenvoi = static_cast<std::int16_t>(trois);
    l.Localisation1 = s.Localisation1;
    l.Du = s.Du;
    l.Au = s.Au;
    l.Observation = s.Observation;
    EXPECT_TRUE(FichierEnregistrements<EnrLot>(kLots).ecrire(2, l));
  }
};

TEST_F(RecritureLot, AClickedLotFillsTheBoxes) {
  PropAnimLots* f = ouvrir();
  cliquerLot(f, 1);
  EXPECT_TRUE(f->modeModification());
  EXPECT_EQ(numero(f), "0002");
  EXPECT_EQ(nom(f)->text(), "Agnelles");
  EXPECT_EQ(lieu(f, 0)->currentText(), "Les Vergnes");
  EXPECT_EQ(lieu(f, 1)->currentText(), "Bergerie");
  EXPECT_EQ(test::texteBoite(date(f)), "10/02/2025");
  EXPECT_EQ(remarque(f)->toPlainText(), "Herbe");
}

TEST_F(RecritureLot, ANewNameAndBuildingRewriteTheLotAndItsCurrentStayOnly) {
  const std::string lot1 = lot(1), sejour1 = sejour(1), sejour2 = sejour(2);
  PropAnimLots* f = ouvrir();
  cliquerLot(f, 1);
  nom(f)->setText("Agnelles 2025");
  ASSERT_TRUE(test::choisir(lieu(f, 1), "Tunnel"));
  ASSERT_TRUE(test::cliquer(f, "Command1"));

  EXPECT_EQ(lot(2), octetsLot(2, 3, 2, "Agnelles 2025", "Les Vergnes", "Tunnel", "10/02/2025", "__/__/____", "Herbe"));
  EXPECT_EQ(sejour(3), octetsLot(3, 2, 2, "Agnelles 2025", "Les Vergnes", "Tunnel", "10/02/2025", "", "Herbe"));
  EXPECT_EQ(sejour(2), sejour2) << "an earlier stay keeps the old name";
  EXPECT_EQ(sejour(1), sejour1);
  EXPECT_EQ(lot(1), lot1);
  EXPECT_EQ(octets(kCompteLots), "2\r\n");
  EXPECT_EQ(octets(kCompteSejours), "3\r\n");
  EXPECT_EQ(f->lots(), (QStringList{"0001 Brebis", "0002 Agnelles 2025"}));
  EXPECT_FALSE(f->modeModification());
  EXPECT_EQ(nom(f)->text(), "");
  EXPECT_EQ(numero(f), "0003");

  // The next save with a new name creates a lot.
  nom(f)->setText("Béliers");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(lot(3), octetsLot(3, 4, 3, "Béliers", "Les Vergnes", "Tunnel", "10/02/2025", "__/__/____", "Herbe"));
}

TEST_F(RecritureLot, AClickedLotWhosePlaceIsNotListedShowsItAndWritesItBack) {
  EnrLot l = FichierEnregistrements<EnrLot>(kLots).lire(1);
  l.Localisation1 = "Pré vendu";
  ASSERT_TRUE(FichierEnregistrements<EnrLot>(kLots).ecrire(1, l));
  PropAnimLots* f = ouvrir();
  cliquerLot(f, 0);
  EXPECT_EQ(lieu(f, 0)->currentText(), "Pré vendu");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(lot(1), octetsLot(1, 1, 1, "Brebis", "Pré vendu", "Bergerie", "01/01/2025", "__/__/____", "Hiver"));
  EXPECT_EQ(sejour(1), octetsLot(1, 1, 1, "Brebis", "Pré vendu", "Bergerie", "01/01/2025", "", "Hiver"));
}

TEST_F(RecritureLot, AStoredNameLongerThanTheBoxTakesIsSavedBackWhole) {
  const std::string long40 = "Brebis de réforme du troupeau de l'Aubrac";  // 41 characters, 40 stored
  EnrLot l = FichierEnregistrements<EnrLot>(kLots).lire(1);
  l.NomLot = long40;
  ASSERT_TRUE(FichierEnregistrements<EnrLot>(kLots).ecrire(1, l));
  const std::string stocke = lot(1).substr(6, 40);
  PropAnimLots* f = ouvrir();
  cliquerLot(f, 0);
  EXPECT_EQ(nom(f)->text().size(), 40);
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(lot(1).substr(6, 40), stocke);
  EXPECT_EQ(sejour(1).substr(6, 40), stocke);
  // The next name is typed with at most 30 characters again.
  EXPECT_EQ(nom(f)->maxLength(), 30);
}

TEST_F(RecritureLot, TheNumbersAreThoseRememberedAtTheClick) {
  PropAnimLots* f = ouvrir();
  cliquerLot(f, 0);
  // The list changes meanwhile (refilled, another row chosen without a click): the save still
  // acts on lot 1 and its stay 1.
  f->ListerLots();
  f->liste()->setCurrentIndex(f->liste()->model()->index(1, 0));
  nom(f)->setText("Brebis laitières");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(lot(1), octetsLot(1, 1, 1, "Brebis laitières", "Le Pré Haut", "Bergerie", "01/01/2025", "__/__/____", "Hiver"));
  EXPECT_EQ(f->lots(), (QStringList{"0001 Brebis laitières", "0002 Agnelles"}));
}

TEST_F(RecritureLot, AClickBelowTheLastLotChangesNothing) {
  PropAnimLots* f = ouvrir();
  cliquerLot(f, 1);
  nom(f)->setText("Tapé");
  QListView* v = f->liste();
  const QRect dernier = v->visualRect(v->model()->index(1, 0));
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(dernier.center().x(), dernier.bottom() + 20));
  EXPECT_TRUE(f->modeModification());
  EXPECT_EQ(nom(f)->text(), "Tapé");
  EXPECT_EQ(numero(f), "0002");
}

TEST_F(RecritureLot, ALotReachedWithTheKeysIsChosenAsAClickedOne) {
  PropAnimLots* f = ouvrir();
  test::activer(f);
  cliquerLot(f, 0);
  EXPECT_EQ(nom(f)->text(), "Brebis");
  f->liste()->setFocus();
  QTest::keyClick(f->liste(), Qt::Key_Down);
  EXPECT_EQ(nom(f)->text(), "Agnelles");
  EXPECT_EQ(numero(f), "0002");
}

TEST_F(RecritureLot, ARewriteStoppedAtTheStaySaysTheLotIsRewrittenAndCanBeClickedAgain) {
  PropAnimLots* f = ouvrir();
  cliquerLot(f, 1);
  nom(f)->setText("Agnelles 2025");
  essai::echouerALEcriture(2);
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 1u);
  const QString message = messages().journal[0].texte;
  EXPECT_TRUE(message.startsWith("Écriture impossible dans le fichier \\Identite\\MvtLots.fic :")) << message.toStdString();
  EXPECT_TRUE(message.contains("Le lot N° 2 reste modifié")) << message.toStdString();
  EXPECT_TRUE(f->modeModification());
  EXPECT_EQ(nom(f)->text(), "Agnelles 2025");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(sejour(3), octetsLot(3, 2, 2, "Agnelles 2025", "Les Vergnes", "Bergerie", "10/02/2025", "", "Herbe"));
  EXPECT_FALSE(f->modeModification());
}

// --- The place lists after a "+" -----------------------------------------------------------------------

TEST_F(EditeurLots, TheActivationReloadsThePlaceListOfTheEditorNamedByTheCaller) {
  ajouterLieux();
  struct Cas {
    const char* appelante;
    int recharge;           // the list read again (-1: none)
    const char* apres;      // FormAppelante afterwards
  } cas[] = {{"PropExplParc", 0, ""}, {"PropExplBat", 1, ""}, {"PropAnimLots", -1, "PropAnimLots"},
             {"PropAnim", -1, "PropAnim"}, {"", -1, ""}};
  for (const Cas& c : cas) {
    PropAnimLots* f = ouvrir();
    test::activer(f);
    // A choice other than the first, and a place added by its editor meanwhile.
    ASSERT_TRUE(test::choisir(lieu(f, 0), "Les Vergnes"));
    ASSERT_TRUE(test::choisir(lieu(f, 1), "Tunnel"));
    const int parcelle = test::ajouterCarte(compteurs::ExplParcelles, "Nouvelle parcelle");
    const int batiment = test::ajouterCarte(compteurs::ExplBat, "Nouveau site");
    partage::FormAppelante = QString::fromLatin1(c.appelante);
    QWidget autre;
    test::activer(&autre);
    test::activer(f);
    EXPECT_EQ(partage::FormAppelante, QString::fromLatin1(c.apres)) << c.appelante;
    EXPECT_EQ(lieu(f, 0)->findText("Nouvelle parcelle") >= 0, c.recharge == 0) << c.appelante;
    EXPECT_EQ(lieu(f, 1)->findText("Nouveau site") >= 0, c.recharge == 1) << c.appelante;
    EXPECT_EQ(lieu(f, 0)->currentText(), c.recharge == 0 ? "Le Pré Haut" : "Les Vergnes") << c.appelante;
    EXPECT_EQ(lieu(f, 1)->currentText(), c.recharge == 1 ? "Bergerie" : "Tunnel") << c.appelante;
    ui::decharger("PropAnimLots");
    ASSERT_TRUE(supprimerFicheTiers(compteurs::ExplParcelles, parcelle));
    ASSERT_TRUE(supprimerFicheTiers(compteurs::ExplBat, batiment));
    partage::FormAppelante.clear();
  }
}

// Each activation places the controls of the entry frame again: a place list that took the width
// of its items meanwhile (as a drop-down list fitted to its contents does by itself) is back at its
// design width, or wider for its longest place. One that reads no place list again leaves the list
// of lots, widened for a long lot, and the frames as they were placed and widened: the list is
// neither narrowed nor widened again (each change of its width lays it out again over every lot).
// A place list read again places and widens everything again: the window ends as before.
TEST_F(EditeurLots, AnActivationPlacesThePlaceListsAgainAndTheListOfLotsOnlyWhenTheLinesMoved) {
  ajouterLieux();
  test::ajouterLot("Brebis");
  test::ajouterLot("Agnelles de renouvellement de la Combe");
  PropAnimLots* f = ouvrir();
  test::activer(f);
  QTest::qWait(60);  // the place lists take their own width by themselves after a while
  QListView* v = f->liste();
  ASSERT_GT(v->width(), ui::twipsEnPixels(2640)) << "the list widened for its longest lot";
  const auto places = [f] {
    std::vector<std::pair<std::string, QRect>> p{{"fenetre", QRect(QPoint(), f->size())}};
    for (QWidget* w : f->findChildren<QWidget*>())
      if (!w->objectName().isEmpty()) p.emplace_back(w->objectName().toStdString(), w->geometry());
    return p;
  };
  struct Redimensions : QObject {
    int nombre = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Resize) ++nombre;
      return false;
    }
  } redimensions;
  v->installEventFilter(&redimensions);
  std::vector<std::pair<std::string, QRect>> premieres;
  for (const char* appelante : {"", "PropAnim", "", "PropExplParc"}) {
    partage::FormAppelante = QString::fromLatin1(appelante);
    redimensions.nombre = 0;
    QWidget autre;
    test::activer(&autre);
    test::activer(f);
    test::traiterEvenements();
    for (int k = 0; k < 2; ++k) {
      QComboBox* c = lieu(f, k);
      EXPECT_EQ(c->geometry(), QRect(ui::twipsEnPixels(2040), ui::twipsEnPixels(600 + 480 * k),
                                     std::max(ui::twipsEnPixels(3015), c->sizeHint().width()), ui::twipsEnPixels(315)))
          << appelante << " " << k;
    }
    if (premieres.empty()) premieres = places();
    EXPECT_EQ(places(), premieres) << appelante;
    if (std::string_view(appelante) != "PropExplParc") EXPECT_EQ(redimensions.nombre, 0) << appelante;
  }
  EXPECT_EQ(partage::FormAppelante, "") << "the parcel list read again";
  v->removeEventFilter(&redimensions);
}

// The place lists of one file filled from its places kept read the same block of texts, without a
// copy of each; an entry added to one of them (a lot's place not listed) stays in that list.
TEST_F(EditeurLots, PlaceListsOfOneFileReadOneBlockOfTexts) {
  ajouterLieux();
  PropAnimLots* f = ouvrir();
  std::unique_ptr<QComboBox> autre(ui::nouvelleListeLongue(nullptr));
  ASSERT_TRUE(ui::RemplirListeLieux(autre.get(), compteurs::ExplParcelles));
  const auto* a = dynamic_cast<const ui::TextesUtf8*>(lieu(f, 0)->model());
  const auto* b = dynamic_cast<const ui::TextesUtf8*>(autre->model());
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->texteUtf8(1, 0), "Les Vergnes");
  EXPECT_EQ(a->texteUtf8(1, 0).data(), b->texteUtf8(1, 0).data());
  ui::choisirLieu(lieu(f, 0), "Parcelle 450");
  EXPECT_EQ(elements(lieu(f, 0)), (QStringList{"Le Pré Haut", "Les Vergnes", "Parcelle 450"}));
  EXPECT_EQ(elements(autre.get()), (QStringList{"Le Pré Haut", "Les Vergnes"}));
  EXPECT_EQ(autre->itemData(1).toInt(), 3);
}

TEST_F(EditeurLots, AReloadWithACountOfZeroLeavesTheListAndTheCaller) {
  ajouterLieux();
  PropAnimLots* f = ouvrir();
  test::activer(f);
  ASSERT_TRUE(test::choisir(lieu(f, 0), "Les Vergnes"));
  ASSERT_TRUE(ecrireCompteur(compteurs::ExplParcelles, 0));
  partage::FormAppelante = "PropExplParc";
  QWidget autre;
  test::activer(&autre);
  test::activer(f);
  EXPECT_EQ(partage::FormAppelante, "PropExplParc");
  EXPECT_EQ(elements(lieu(f, 0)), (QStringList{"Le Pré Haut", "Les Vergnes"}));
  EXPECT_EQ(lieu(f, 0)->currentText(), "Les Vergnes");
}

TEST_F(EditeurLots, APlusWhoseEditorIsNotBuiltDoesNothing) {
  PropAnimLots* f = ouvrir();
  const std::pair<const char*, const char*> plus[] = {{"CommandPlus_0", "PropExplParc"}, {"CommandPlus_1", "PropExplBat"}};
  for (const auto& [bouton, editeur] : plus) {
    if (ui::estDisponible(editeur)) continue;  // once built, opened by its name as every list editor
    ASSERT_TRUE(test::cliquer(f, bouton));
    EXPECT_EQ(partage::FormAppelante, "") << bouton;
    EXPECT_FALSE(ui::estChargee(editeur));
  }
  EXPECT_TRUE(ui::estChargee("PropAnimLots")) << "the editor never closes itself";
}

// --- Closing -----------------------------------------------------------------------------------------

TEST_F(EditeurLots, ClosingInsideTheHubBringsBackItsOtherEditorsThatAreBuiltAndWritesNothing) {
  EXPECT_EQ(references::kEditeursApresLots,
            (QStringList{"PropAnimCateg", "PropAnimEntrées", "PropAnimEspèces", "PropAnimRaces", "PropAnimReproMâles",
                         "PropAnimReproFem", "PropAnimSorties", "PropAnimViande"}));
  // Opened by a sheet's "+": the closing shows nothing.
  ouvrir();
  partage::FormAppelante = "PropAnimLots";
  ui::decharger("PropAnimLots");
  for (const QString& n : references::kEditeursApresLots) EXPECT_FALSE(ui::estChargee(n)) << n.toStdString();
  EXPECT_EQ(partage::FormAppelante, "PropAnimLots");

  ouvrir();
  const std::vector<std::string> avant = fichiers();
  partage::FormAppelante = "PropAnim";
  ui::decharger("PropAnimLots");
  for (const QString& n : references::kEditeursApresLots)
    EXPECT_EQ(ui::estChargee(n), ui::estDisponible(n)) << n.toStdString();
  EXPECT_EQ(partage::FormAppelante, "PropAnim") << "the closing leaves the caller name";
  EXPECT_EQ(fichiers(), avant);
  EXPECT_TRUE(messages().journal.empty());
}

// --- Look ----------------------------------------------------------------------------------------------

// A list of many lots (its width measured on the texts' bytes) with one wide accented name in its
// middle: the width the list needs covers that lot's text, and the texts it shows after the measure
// are the lots' texts.
TEST_F(EditeurLots, ALongListMeasuresItsWidestLotAndShowsTheLotsTexts) {
  const auto& d = EnrLot::disposition();
  constexpr int kLots = 700;
  const std::string large = "ÉÉÉÉÉÉÉÉ Mérinos WWWWWWWWW";
  std::string octets;
  for (int n = 1; n <= kLots; ++n) {
    EnrLot l = d.vierge();
    l.NumEnr = l.NumLot = static_cast<std::int16_t>(n);
    l.NomLot = n == 350 ? large : "Lot " + std::to_string(n);
    l.Au = "__/__/____";
    octets += d.encoderNeuf(l);
  }
  ASSERT_TRUE(ecrireFichierEntier(compteurs::Lots.fichier, octets));
  ASSERT_TRUE(ecrireCompteur(compteurs::Lots, kLots));
  PropAnimLots* f = ouvrir();
  const QStringList textes = f->lots();
  ASSERT_EQ(textes.size(), kLots);
  EXPECT_EQ(textes[349], QString::fromStdString("0350 " + large));
  EXPECT_EQ(textes[0], "0001 Lot 1");
  QListView* v = f->liste();
  EXPECT_GE(ui::largeurNecessaire(v), v->fontMetrics().horizontalAdvance(textes[349]));
  EXPECT_LT(ui::largeurNecessaire(v), v->fontMetrics().horizontalAdvance(textes[349] + textes[349]));
  // Shown again after the measure: the same texts.
  v->scrollTo(v->model()->index(349, 0));
  test::traiterEvenements();
  EXPECT_EQ(f->lots(), textes);
}

// A farm with many places (more than the lists measure text by text): every live card is offered
// in record order with its number, the first selected; the lists hand their texts to the measures
// as UTF-8; a lot whose place is not listed shows it as an entry of its own, and a save writes the
// places chosen or shown; each list is as wide as its widest place needs.
TEST_F(EditeurLots, LongPlaceListsOfferEveryCardAndAPlaceNotListedIsShownAndWrittenBack) {
  const auto& d = EnrTiers::disposition();
  constexpr int kLieux = 700;
  const std::string large = "Les Grandes Terres du moulin";
  for (const Compteur* c : {&compteurs::ExplParcelles, &compteurs::ExplBat}) {
    std::string octetsLieux;
    for (int n = 1; n <= kLieux; ++n) {
      EnrTiers t = d.vierge();
      t.Numero = static_cast<std::int16_t>(n);
      t.Libelle = n == 2     ? "@@@Supprimée"
                  : n == 350 ? large
                             : (c == &compteurs::ExplBat ? "Bâtiment " : "Parcelle ") + std::to_string(n);
      octetsLieux += d.encoderNeuf(t);
    }
    ASSERT_TRUE(ecrireFichierEntier(c->fichier, octetsLieux));
    ASSERT_TRUE(ecrireCompteur(*c, kLieux));
  }
  test::ajouterLot("Brebis");
  PropAnimLots* f = ouvrir();
  for (int k = 0; k < 2; ++k) {
    QComboBox* c = lieu(f, k);
    ASSERT_EQ(c->count(), kLieux - 1);
    EXPECT_EQ(c->currentIndex(), 0);
    EXPECT_EQ(c->currentText(), k == 0 ? "Parcelle 1" : "Bâtiment 1");
    EXPECT_EQ(c->itemText(1), k == 0 ? "Parcelle 3" : "Bâtiment 3");
    EXPECT_EQ(c->itemData(1).toInt(), 3);
    EXPECT_EQ(c->itemText(348), QString::fromStdString(large));
    EXPECT_EQ(c->itemData(348).toInt(), 350);
    EXPECT_EQ(c->itemData(kLieux - 2).toInt(), kLieux);
    EXPECT_TRUE(dynamic_cast<const ui::TextesUtf8*>(c->model())) << "the texts are measured on their bytes";
    EXPECT_GE(c->width(), c->sizeHint().width());
    EXPECT_GE(c->sizeHint().width(), c->fontMetrics().horizontalAdvance(QString::fromStdString(large)));
  }
  ASSERT_TRUE(test::choisir(lieu(f, 0), "Parcelle 450"));
  ASSERT_TRUE(test::choisir(lieu(f, 1), QString::fromStdString(large)));
  creer(f, "Agnelles", QString(), QString(), "01/03/2024", "");
  ASSERT_EQ(f->lots().size(), 2);
  EXPECT_EQ(lireLot(2)->Localisation1, "Parcelle 450");
  EXPECT_EQ(lireLot(2)->Localisation2, large);

  // A lot on a place since deleted: shown as an entry of its own, written back as it is.
  ASSERT_TRUE(supprimerFicheTiers(compteurs::ExplParcelles, 450));
  ui::decharger("PropAnimLots");
  f = ouvrir();
  EXPECT_EQ(lieu(f, 0)->findText("Parcelle 450"), -1);
  cliquerLot(f, 1);
  ASSERT_TRUE(f->modeModification());
  EXPECT_EQ(lieu(f, 0)->currentText(), "Parcelle 450");
  EXPECT_EQ(lieu(f, 0)->count(), kLieux - 1);
  EXPECT_EQ(lieu(f, 0)->currentIndex(), kLieux - 2);
  EXPECT_FALSE(lieu(f, 0)->currentData().isValid());
  nom(f)->setText("Agnelles 2024");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(lireLot(2)->NomLot, "Agnelles 2024");
  EXPECT_EQ(lireLot(2)->Localisation1, "Parcelle 450");
  EXPECT_EQ(lireLot(2)->Localisation2, large);
}

TEST_F(EditeurLots, NoCaptionNumberOrPlaceIsCutAndTheWindowFitsTheScreen) {
  test::ajouterCarte(compteurs::ExplParcelles, "Les Grandes Terres du moulin de la Combe");  // 40 characters
  ASSERT_TRUE(ecrireCompteur(compteurs::Lots, kNumeroMax - 1));
  PropAnimLots* f = ouvrir();
  EXPECT_EQ(numero(f), "32767");
  for (QLabel* l : f->findChildren<QLabel*>())
    EXPECT_GE(l->width(), ui::largeurLegende(l, l->text())) << l->objectName().toStdString();
  auto* n = test::controle<QLineEdit>(f, "Text2");
  EXPECT_GE(n->width(), n->fontMetrics().horizontalAdvance("32767"));
  QComboBox* c = lieu(f, 0);
  EXPECT_GE(c->width(), c->sizeHint().width());
  EXPECT_LE(c->geometry().right(), test::controle(f, "CommandPlus_0")->geometry().left());
  EXPECT_LE(f->width(), 1280);
  EXPECT_LE(f->height(), 720);
}

}  // namespace
}  // namespace korvel
