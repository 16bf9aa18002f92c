// The list editors of the address book driven offscreen: the grid, a new card, a modification, a
// deletion, every refusal, the keystroke filters, the EDE identifier and the note.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "BoiteMasquee.h"
#include "CarnetAdresses.h"
#include "Champs.h"
#include "EssaiBoites.h"
#include "EssaiCarnet.h"
#include "FichesTiers.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Lisibilite.h"
#include "OctetsAttendus.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

using references::EditeurFiches;
using test::cliquerCellule;
using test::doubleCliquerCellule;
using test::ligneGrille;

const QColor kJaune(255, 255, 225);
const QColor kBlanc(255, 255, 255);
const QColor kBleuChoix(0, 0, 100);

const Compteur& kClients = compteurs::TiersCliAnim;
const Compteur& kFournAnim = compteurs::TiersFournAnim;

class Editeurs : public test::EssaiCarnet {
 protected:
  static QLineEdit* texte(QWidget* e, int k) { return test::controle<QLineEdit>(e, QStringLiteral("Text_%1").arg(k)); }
  static ui::BoiteMasquee* ede(QWidget* e) { return test::controle<ui::BoiteMasquee>(e, "MaskEdBoxIdent"); }
  static QTextEdit* note(QWidget* e) { return test::controle<QTextEdit>(e, "RichText"); }

  // Types the eleven boxes of a client's card.
  static void remplir(EditeurFiches* e, const QStringList& textes) {
    for (int k = 0; k < textes.size(); ++k)
      if (QLineEdit* b = texte(e, k)) b->setText(textes[k]);
  }

  std::string fichiers(const Compteur& c) const { return test::octets(c.fichier) + "|" + test::octets(c.chemin); }
};

// --- Loading and the grid ------------------------------------------------------------------------

TEST_F(Editeurs, AnEmptyListOpensWithItsTitlesAndOneEmptyWhiteRow) {
  partage::SuffixeTitre = " - GAEC des Essais";
  EditeurFiches* e = editeur("PropTiersCliAnim");
  EXPECT_EQ(e->windowTitle(), "Trevane - Korvel - Clients d'animaux - GAEC des Essais");
  EXPECT_EQ(test::controle<QGroupBox>(e, "Frame1")->title(), "Clients d'animaux");
  EXPECT_EQ(e->pos(), QPoint(345 / 15, 1725 / 15));
  // The design's size; wider when "Enregistrer" had to move clear of the boxes the font in use widened.
  EXPECT_EQ(e->height(), 5310 / 15);
  EXPECT_GE(e->width(), 13350 / 15);
  const QPushButton* enregistrer = e->boutonEnregistrer();
  EXPECT_TRUE(e->rect().contains(QRect(enregistrer->mapTo(e, QPoint(0, 0)), enregistrer->size())));
  EXPECT_TRUE(e->windowFlags() & Qt::WindowStaysOnTopHint);
  ui::Grille* g = e->grille();
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(ligneGrille(g, 0), (QStringList{"", "Libellé", "Nom", "C P", "Ville"}));
  EXPECT_EQ(ligneGrille(g, 1), (QStringList{"", "", "", "", ""}));
  EXPECT_EQ(g->couleurFond(1, 1), kBlanc);
  EXPECT_EQ(g->largeurColonne(0), 0);
  for (int c = 1; c < 5; ++c) EXPECT_GE(g->largeurColonne(c), c == 3 ? 800 : 4000) << c;
  const char* etiquettes[] = {" *** Libellé", " Référence", " Nom", " Adresse", " Code postal", " Ville",
                              " Tél 1", " Tél 2", " Fax", " Courriel", " Obs", " Mobile"};
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(test::texteBoite(test::controle(e, QStringLiteral("PropTiersLabel1_%1").arg(k))),
              QString::fromUtf8(etiquettes[k]))
        << k;
  EXPECT_EQ(test::texteBoite(test::controle(e, "Command1_0")), "Enregistrer");
}

TEST_F(Editeurs, TheGridListsTheLiveCardsInLabelOrderWithAlternateShading) {
  test::poserFiche(kClients, 1, test::fiche("Bessière", "M. Bessière", "12000", "Rodez"));
  test::poserFiche(kClients, 2, test::fiche("abattoir", "SA Abattoir", "12100", "Millau"));
  test::poserFiche(kClients, 3, test::fiche("@@@"));
  test::poserFiche(kClients, 4, test::fiche("  Coop ", " Unicor", "12  ", " Baraqueville "));
  test::poserFiche(kClients, 5, test::fiche("Bessière", "Second du même nom"));
  // A slot after the count is not listed.
  FichierEnregistrements<EnrTiers>(std::string(kClients.fichier)).ecrire(6, test::fiche("Au-delà"));
  EditeurFiches* e = editeur("PropTiersCliAnim");
  ui::Grille* g = e->grille();
  ASSERT_EQ(g->lignes(), 5);
  // A leading blank sorts first; case is ignored ("abattoir" before "Bessière"); equal labels
  // keep their slot order; every value is shown trimmed.
  EXPECT_EQ(ligneGrille(g, 1), (QStringList{"4", "Coop", "Unicor", "12", "Baraqueville"}));
  EXPECT_EQ(ligneGrille(g, 2), (QStringList{"2", "abattoir", "SA Abattoir", "12100", "Millau"}));
  EXPECT_EQ(ligneGrille(g, 3), (QStringList{"1", "Bessière", "M. Bessière", "12000", "Rodez"}));
  EXPECT_EQ(ligneGrille(g, 4), (QStringList{"5", "Bessière", "Second du même nom", "", ""}));
  for (int l = 1; l < 5; ++l)
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(g->couleurFond(l, c), l % 2 ? kJaune : kBlanc) << l << "," << c;
      EXPECT_EQ(g->couleurTexte(l, c), QColor(Qt::black)) << l << "," << c;
    }
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);
}

TEST_F(Editeurs, AccentedLabelsGoAtTheirLettersPlaceAccentsDecidingBetweenLabelsAlikeOtherwise) {
  const char* libelles[] = {"Étable", "Œuvre", "etable", "Ezy", "Été", "oeuvre", "Ovin", "Eté", "Ébène", "«Ferme»"};
  for (int n = 1; n <= 10; ++n) test::poserFiche(kClients, n, test::fiche(libelles[n - 1]));
  ui::Grille* g = editeur("PropTiersCliAnim")->grille();
  ASSERT_EQ(g->lignes(), 11);
  QStringList ordre;
  for (int l = 1; l < 11; ++l) ordre << g->texte(l, 1);
  // Case ignored, "Œ" read as "oe": "Œuvre" and "oeuvre" are alike and keep their slot order.
  EXPECT_EQ(ordre, (QStringList{"«Ferme»", "Ébène", "etable", "Étable", "Eté", "Été", "Ezy", "Œuvre", "oeuvre", "Ovin"}));
}

TEST_F(Editeurs, EveryCellOfTheGridReadsWholeThoughAWideTextHasFewerCharacters) {
  // The longest texts are narrow, the widest have fewer characters; one card has accented letters.
  const std::string etroit(30, 'i'), large(18, 'W');
  test::poserFiche(kClients, 1, test::fiche("A " + etroit, std::string(30, 'l'), "12000", etroit));
  test::poserFiche(kClients, 2, test::fiche("B " + large, std::string(18, 'M'), "12100", large));
  test::poserFiche(kClients, 3, test::fiche("C Émeri Àlvarez", "M. Émeri", "12400", "Réquista"));
  EditeurFiches* e = editeur("PropTiersCliAnim");
  ui::Grille* g = e->grille();
  ASSERT_EQ(g->lignes(), 4);
  const QString i = QString::fromStdString(etroit), w = QString::fromStdString(large);
  EXPECT_EQ(ligneGrille(g, 1), (QStringList{"1", "A " + i, QString(30, 'l'), "12000", i}));
  EXPECT_EQ(ligneGrille(g, 2), (QStringList{"2", "B " + w, QString(18, 'M'), "12100", w}));
  EXPECT_EQ(ligneGrille(g, 3), (QStringList{"3", "C Émeri Àlvarez", "M. Émeri", "12400", "Réquista"}));
  EXPECT_EQ(test::cellulesCoupees(*g).join('\n').toStdString(), "");
}

TEST_F(Editeurs, TheHiddenNumberColumnOnceShownFitsTheWidestNumber) {
  for (int n = 1; n <= 12; ++n) test::poserFiche(kClients, n, test::fiche("Client " + std::to_string(n)));
  ui::Grille* g = editeur("PropTiersCliAnim")->grille();
  ASSERT_EQ(g->lignes(), 13);
  ASSERT_TRUE(g->isColumnHidden(0));
  // Shown at one pixel: the column takes the room of its widest number, "12".
  g->setLargeurColonne(0, ui::kTwipsParPixel);
  EXPECT_FALSE(g->isColumnHidden(0));
  EXPECT_EQ(test::cellulesCoupees(*g).join('\n').toStdString(), "");
  EXPECT_GE(g->columnWidth(0), g->fontMetrics().horizontalAdvance(QStringLiteral("12")));
}

TEST_F(Editeurs, AListOpenedAgainShowsTheCardsAsTheyAreNowInLabelOrderAndUnclipped) {
  test::poserFiche(kClients, 1, test::fiche("Bessière", "M. Bessière", "12000", "Rodez"));
  test::poserFiche(kClients, 2, test::fiche("abattoir", "SA Abattoir", "12100", "Millau"));
  test::poserFiche(kClients, 3, test::fiche("Coop", "Unicor", "12400", "Réquista"));
  EditeurFiches* e = editeur("PropTiersCliAnim");
  ASSERT_EQ(ligneGrille(e->grille(), 1)[0], "2");
  ui::decharger("PropTiersCliAnim");
  test::traiterEvenements();
  // Opened again on the same cards, then once more after a label and a town changed meanwhile.
  e = editeur("PropTiersCliAnim");
  EXPECT_EQ(ligneGrille(e->grille(), 1), (QStringList{"2", "abattoir", "SA Abattoir", "12100", "Millau"}));
  EXPECT_EQ(ligneGrille(e->grille(), 3), (QStringList{"3", "Coop", "Unicor", "12400", "Réquista"}));
  ui::decharger("PropTiersCliAnim");
  test::traiterEvenements();
  test::poserFiche(kClients, 2, test::fiche("Zoé", "SA Abattoir", "12100", std::string(24, 'W')));
  e = editeur("PropTiersCliAnim");
  ui::Grille* g = e->grille();
  ASSERT_EQ(g->lignes(), 4);
  EXPECT_EQ(ligneGrille(g, 1), (QStringList{"1", "Bessière", "M. Bessière", "12000", "Rodez"}));
  EXPECT_EQ(ligneGrille(g, 2), (QStringList{"3", "Coop", "Unicor", "12400", "Réquista"}));
  EXPECT_EQ(ligneGrille(g, 3), (QStringList{"2", "Zoé", "SA Abattoir", "12100", QString(24, 'W')}));
  EXPECT_EQ(test::cellulesCoupees(*g).join('\n').toStdString(), "");
}

TEST_F(Editeurs, AClickPaintsTheChosenRowAndEmptiesTheCard) {
  for (int n = 1; n <= 3; ++n) test::poserFiche(kClients, n, test::fiche(std::string(1, char('A' + n - 1))));
  EditeurFiches* e = editeur("PropTiersCliAnim");
  ui::Grille* g = e->grille();
  texte(e, 0)->setText("en cours");
  cliquerCellule(g, 2);
  EXPECT_EQ(e->numeroFiche(), 2);
  EXPECT_FALSE(e->enModification());
  EXPECT_EQ(texte(e, 0)->text(), "");
  cliquerCellule(g, 3);
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(g->couleurFond(1, c), kJaune);
    EXPECT_EQ(g->couleurFond(2, c), kBlanc);
    EXPECT_EQ(g->couleurTexte(2, c), QColor(Qt::black));
    EXPECT_EQ(g->couleurFond(3, c), kBleuChoix);
    EXPECT_EQ(g->couleurTexte(3, c), QColor(Qt::white));
  }
}

// --- A new card, a modification, a deletion --------------------------------------------------------

TEST_F(Editeurs, ANewCardIsWrittenAtTheNextSlotAsTypedThenTheCountFile) {
  EditeurFiches* e = editeur("PropTiersCliAnim");
  remplir(e, {" Négoce Bessière", "R-42", "Bessière", "2 route de Millau", "12000", "Rodez", "05 65 00 00 01",
              "05 65 00 00 02", "06 00 00 00 03", "05 65 00 00 04", "contact@bessiere.fr"});
  note(e)->setPlainText("Livraison le mardi\nPayer à 30 jours");
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  const std::string attendu = test::Octets()
                                  .e(1)
                                  .t(" Négoce Bessière", 40)
                                  .t("R-42", 10)
                                  .t("Bessière", 40)
                                  .t("2 route de Millau", 40)
                                  .t("12000", 6)
                                  .t("Rodez", 40)
                                  .t("05 65 00 00 01", 15)
                                  .t("05 65 00 00 02", 15)
                                  .t("06 00 00 00 03", 15)
                                  .t("05 65 00 00 04", 15)
                                  .t("contact@bessiere.fr", 30)
                                  .t("Livraison le mardi\r\nPayer à 30 jours", 200)
                                  .t("", 40 + 40 + 10 + 10)
                                  .str();
  EXPECT_EQ(test::octets(kClients.fichier), attendu);
  EXPECT_EQ(test::octets(kClients.chemin), "1\r\n");
  EXPECT_TRUE(messages().journal.empty());
  // The card is listed, trimmed, on the yellow band; the boxes are empty; the editor stays open.
  ui::Grille* g = e->grille();
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(ligneGrille(g, 1), (QStringList{"1", "Négoce Bessière", "Bessière", "12000", "Rodez"}));
  EXPECT_EQ(g->couleurFond(1, 1), kJaune);
  for (int k = 0; k < 11; ++k) EXPECT_EQ(texte(e, k)->text(), "") << k;
  EXPECT_EQ(note(e)->toPlainText(), "");
  EXPECT_TRUE(ui::estChargee("PropTiersCliAnim"));

  // A second card with the same label is accepted, numbered 2.
  remplir(e, {"Négoce Bessière"});
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  EXPECT_EQ(test::octets(kClients.chemin), "2\r\n");
  EXPECT_EQ(test::slotFiche(kClients, 2).substr(0, 2), std::string("\x02\x00", 2));
  EXPECT_EQ(g->lignes(), 3);
}

TEST_F(Editeurs, ANewCardTakesTheCountReadAtTheSave) {
  test::poserFiche(kClients, 1, test::fiche("Un"));
  EditeurFiches* e = editeur("PropTiersCliAnim");
  // The count changes while the editor is open (a re-initialisation of the lists).
  ASSERT_TRUE(supprimerFichier(kClients.fichier));
  ASSERT_TRUE(ecrireCompteur(kClients, 0));
  remplir(e, {"Premier"});
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  EXPECT_EQ(test::octets(kClients.chemin), "1\r\n");
  EXPECT_EQ(test::octets(kClients.fichier), test::octetsFiche([] {
              EnrTiers f = test::fiche("Premier");
              f.Numero = 1;
              return f;
            }()));
  EXPECT_EQ(ligneGrille(e->grille(), 1)[1], "Premier");
}

TEST_F(Editeurs, ADoubleClickOpensTheCardAndTheSaveRewritesItUnderItsNumber) {
  EnrTiers b = test::fiche("  Bessière", "Négoce", "12000", "Rodez");
  b.Tel1 = "05 65";
  b.Courriel = "a@b.fr";
  b.Obs = "ligne 1\r\nligne 2";
  b.ReserveCourt2 = "garde";  // written by another version: kept by a rewrite
  test::poserFiche(kClients, 1, test::fiche("Alpha"));
  test::poserFiche(kClients, 2, b);
  test::poserFiche(kClients, 3, test::fiche("Gamma"));
  const std::string avant = test::octets(kClients.fichier);
  EditeurFiches* e = editeur("PropTiersCliAnim");
  ui::Grille* g = e->grille();
  ASSERT_EQ(ligneGrille(g, 1)[0], "2");
  doubleCliquerCellule(g, 1);
  EXPECT_TRUE(e->enModification());
  EXPECT_EQ(e->numeroFiche(), 2);
  EXPECT_EQ(texte(e, 0)->text(), "Bessière");
  EXPECT_EQ(texte(e, 2)->text(), "Négoce");
  EXPECT_EQ(texte(e, 4)->text(), "12000");
  EXPECT_EQ(texte(e, 6)->text(), "05 65");
  EXPECT_EQ(texte(e, 10)->text(), "a@b.fr");
  EXPECT_EQ(note(e)->toPlainText(), "ligne 1\nligne 2");
  for (int c = 0; c < 5; ++c) EXPECT_EQ(g->couleurFond(1, c), kBleuChoix);

  texte(e, 0)->setText("Zeta");
  texte(e, 5)->setText("Millau");
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  EnrTiers apres = b;
  apres.Numero = 2;
  apres.Libelle = "Zeta";
  apres.Ville = "Millau";
  EXPECT_EQ(test::octets(kClients.fichier),
            avant.substr(0, 568) + test::octetsFiche(apres) + avant.substr(2 * 568));
  EXPECT_EQ(test::octets(kClients.chemin), "3\r\n");
  // The grid is rebuilt in label order; new mode again, the boxes empty.
  EXPECT_EQ(ligneGrille(g, 3), (QStringList{"2", "Zeta", "Négoce", "12000", "Millau"}));
  EXPECT_FALSE(e->enModification());
  EXPECT_EQ(texte(e, 0)->text(), "");
}

TEST_F(Editeurs, AClickAfterADoubleClickReturnsToNewMode) {
  test::poserFiche(kClients, 1, test::fiche("Alpha"));
  test::poserFiche(kClients, 2, test::fiche("Beta"));
  EditeurFiches* e = editeur("PropTiersCliAnim");
  doubleCliquerCellule(e->grille(), 1);
  ASSERT_TRUE(e->enModification());
  cliquerCellule(e->grille(), 2);
  EXPECT_FALSE(e->enModification());
  EXPECT_EQ(texte(e, 0)->text(), "");
  // The deletion keys do nothing on a row merely clicked.
  QTest::keyClick(e->grille(), Qt::Key_Delete);
  EXPECT_TRUE(messages().journal.empty());
  remplir(e, {"Gamma"});
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  EXPECT_EQ(test::octets(kClients.chemin), "3\r\n");
  EXPECT_EQ(lireFicheTiers(kClients, 1).Libelle, "Alpha");
}

TEST_F(Editeurs, ADeletionAsksFirstThenMarksTheSlotAndKeepsTheCount) {
  EnrTiers b = test::fiche("Beta", "Nom", "12000", "Rodez");
  b.Obs = "note";
  b.ReserveLong1 = "réserve";
  test::poserFiche(kClients, 1, test::fiche("Alpha"));
  test::poserFiche(kClients, 2, b);
  test::poserFiche(kClients, 3, test::fiche("Gamma"));
  const std::string avant = test::octets(kClients.fichier);
  EditeurFiches* e = editeur("PropTiersCliAnim");
  ui::Grille* g = e->grille();
  doubleCliquerCellule(g, 2);

  // No: nothing changes, the card stays open.
  QTest::keyClick(g, Qt::Key_Delete);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal[0].titre, "Suppression d'un élément de la liste");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Exclamation);
  EXPECT_TRUE(messages().journal[0].question);
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(test::octets(kClients.fichier), avant);
  EXPECT_TRUE(e->enModification());
  EXPECT_EQ(texte(e, 0)->text(), "Beta");

  // Yes, by Backspace this time.
  messages().reponses = {true};
  QTest::keyClick(g, Qt::Key_Backspace);
  const std::string supprime = test::Octets().e(2).t("@@@", 40).t("", 526).str();
  EXPECT_EQ(test::octets(kClients.fichier), avant.substr(0, 568) + supprime + avant.substr(2 * 568));
  EXPECT_EQ(test::octets(kClients.chemin), "3\r\n");
  EXPECT_EQ(g->lignes(), 3);
  EXPECT_EQ(ligneGrille(g, 1)[1], "Alpha");
  EXPECT_EQ(ligneGrille(g, 2)[1], "Gamma");
  EXPECT_EQ(g->couleurFond(1, 1), kJaune);
  EXPECT_EQ(g->couleurFond(2, 1), kBlanc);
  EXPECT_FALSE(e->enModification());
  EXPECT_EQ(texte(e, 0)->text(), "");
  EXPECT_TRUE(ui::estChargee("PropTiersCliAnim"));
  // The next new card takes number 4.
  remplir(e, {"Delta"});
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  EXPECT_EQ(test::octets(kClients.chemin), "4\r\n");
}

TEST_F(Editeurs, DeletingTheOnlyLiveCardClosesTheEditorWhichReopensOnOneEmptyRow) {
  test::poserFiche(kClients, 1, test::fiche("@@@"));
  test::poserFiche(kClients, 2, test::fiche("Seul"));
  EditeurFiches* e = editeur("PropTiersCliAnim");
  doubleCliquerCellule(e->grille(), 1);
  messages().reponses = {true};
  QTest::keyClick(e->grille(), Qt::Key_Delete);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropTiersCliAnim"));
  EXPECT_EQ(test::slotFiche(kClients, 2), test::Octets().e(2).t("@@@", 40).t("", 526).str());

  e = editeur("PropTiersCliAnim");
  ui::Grille* g = e->grille();
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(ligneGrille(g, 1), (QStringList{"", "", "", "", ""}));
  // The list has held cards: its one empty row lies on the yellow band.
  EXPECT_EQ(g->couleurFond(1, 1), kJaune);
}

TEST_F(Editeurs, TheEmptyRowHoldsNoCardToOpenOrDelete) {
  EditeurFiches* e = editeur("PropTiersCliAnim");
  doubleCliquerCellule(e->grille(), 1);
  EXPECT_FALSE(e->enModification());
  QTest::keyClick(e->grille(), Qt::Key_Delete);
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_FALSE(existe(kClients.fichier));
  remplir(e, {"Premier"});
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  EXPECT_EQ(test::octets(kClients.chemin), "1\r\n");
  EXPECT_EQ(lireFicheTiers(kClients, 1).Libelle, "Premier");
}

// --- Refusals -----------------------------------------------------------------------------------

TEST_F(Editeurs, EveryRefusalLeavesBothFilesAsTheyWere) {
  struct Cas {
    const char* editeur;
    const char* libelle;
    const char* ede;  // typed in the EDE box (animal suppliers)
    const char* message;
  } cas[] = {
      {"PropTiersCliAnim", "", nullptr, "Veuillez renseigner l'Intitulé"},
      {"PropTiersCliAnim", "    ", nullptr, "Veuillez renseigner l'Intitulé"},
      {"PropTiersCliAnim", "@@@ Dupont", nullptr, "Veuillez renseigner l'Intitulé"},
      {"PropTiersDiv", "@@@", nullptr, "Veuillez renseigner l'Intitulé"},
      {"PropTiersFournAnim", "", "FR123456", "Veuillez renseigner l'Intitulé et l'identificateur EDE"},
      {"PropTiersFournAnim", "Dupont", "", "Veuillez renseigner l'Intitulé et l'identificateur EDE"},
      {"PropTiersFournAnim", "@@@", "FR123456", "Veuillez renseigner l'Intitulé et l'identificateur EDE"},
  };
  test::poserFiche(kClients, 1, test::fiche("Un"));
  test::poserFiche(compteurs::TiersDiv, 1, test::fiche("Un"));
  test::poserFiche(kFournAnim, 1, test::fiche("Un"));
  for (const Cas& c : cas) {
    const QString nom = QString::fromUtf8(c.editeur);
    const Compteur& liste = nom == "PropTiersCliAnim" ? kClients : nom == "PropTiersDiv" ? compteurs::TiersDiv : kFournAnim;
    const std::string avant = fichiers(liste);
    for (const bool parPlus : {false, true}) {
      partage::FormAppelante = parPlus ? nom : QString();
      messages().journal.clear();
      messages().bips = 0;
      EditeurFiches* e = editeur(nom);
      test::activer(e);
      texte(e, 0)->setText(QString::fromUtf8(c.libelle));
      texte(e, 3)->setText("Adresse");
      if (c.ede) test::saisir(ede(e), QString::fromUtf8(c.ede));
      ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
      test::traiterEvenements();
      ASSERT_EQ(messages().journal.size(), 1u) << c.editeur << " [" << c.libelle << "]";
      EXPECT_EQ(messages().journal[0].texte, QString::fromUtf8(c.message));
      EXPECT_EQ(messages().journal[0].titre, "Enregistrement");
      EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
      EXPECT_FALSE(messages().journal[0].question);
      EXPECT_EQ(messages().bips, 1);
      EXPECT_EQ(fichiers(liste), avant) << c.editeur << " [" << c.libelle << "]";
      EXPECT_TRUE(ui::estChargee(nom));
      EXPECT_EQ(QApplication::focusWidget(), texte(e, 0)) << c.editeur << " [" << c.libelle << "]";
      // The boxes keep what was typed.
      EXPECT_EQ(texte(e, 3)->text(), "Adresse");
      ui::decharger(nom);
      test::traiterEvenements();
    }
  }
}

TEST_F(Editeurs, AFullListRefusesANewCardWithAMessage) {
  test::poserFiche(kClients, 1, test::fiche("Un"));
  ASSERT_TRUE(ecrireCompteur(kClients, kNumeroMax));
  const std::string avant = fichiers(kClients);
  EditeurFiches* e = editeur("PropTiersCliAnim");
  remplir(e, {"Trop"});
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("PropCliAnim.fic")) << messages().journal[0].texte.toStdString();
  EXPECT_TRUE(messages().journal[0].texte.contains("est plein"));
  EXPECT_EQ(fichiers(kClients), avant);
  EXPECT_EQ(texte(e, 0)->text(), "Trop");
}

TEST_F(Editeurs, AWriteThatFailsIsShownNamingTheFileAndNeverAsASave) {
  EditeurFiches* e = editeur("PropTiersCliAnim");
  // A folder where the record file should be: the write cannot be made.
  ASSERT_TRUE(creerDossier(kClients.fichier));
  remplir(e, {"Dupont"});
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("PropCliAnim.fic")) << messages().journal[0].texte.toStdString();
  EXPECT_EQ(test::octets(kClients.chemin), "0\r\n");
  EXPECT_EQ(texte(e, 0)->text(), "Dupont");
  EXPECT_EQ(ligneGrille(e->grille(), 1)[1], "");
}

// --- Keystrokes -----------------------------------------------------------------------------------

TEST(FiltresCarnet, ThePostalCodeAndTelephoneBoxesKeepDigitsAndBlanks) {
  struct Cas {
    int caractere;
    int resultat;
  } cas[] = {{'0', '0'}, {'9', '9'}, {' ', ' '}, {8, 8}, {13, 13}, {'a', 0}, {'A', 0}, {'.', 0}, {',', 0},
             {'-', 0},   {'+', 0},   {'(', 0},   {0xE9, 0}};
  for (const Cas& c : cas) EXPECT_EQ(ui::FiltrerSaisieAdresse(c.caractere), c.resultat) << c.caractere;
}

TEST(FiltresCarnet, TheEdeBoxTakesCapitalsAndBackspaceEmptiesIt) {
  struct Cas {
    int caractere;
    ui::Frappe frappe;
  } cas[] = {{'f', {'F', false}}, {'z', {'Z', false}}, {'R', {'R', false}}, {'5', {'5', false}},
             {8, {0, true}},      {'-', {'-', false}}};
  for (const Cas& c : cas) EXPECT_EQ(references::FiltrerSaisieEDE(c.caractere), c.frappe) << c.caractere;
}

TEST_F(Editeurs, KeystrokesInTheBoxes) {
  struct Cas {
    const char* boite;
    const char* frappes;
    const char* texte;
  } cas[] = {
      {"Text_4", "12 3a4", "12 34"},         {"Text_4", "1234567", "12345"},
      {"Text_6", "05.65-00 a1", "056500 1"}, {"Text_7", "+33 6", "33 6"},
      {"Text_8", "06x12", "0612"},           {"Text_9", "05,65", "0565"},
      {"Text_10", "a.b@c-d.fr", "a.b@c-d.fr"}, {"Text_0", "Coop. 12", "Coop. 12"},
      {"MaskEdBoxIdent", "fr123456", "FR_123_456"}, {"MaskEdBoxIdent", "f1r", "FR________"},
      {"MaskEdBoxIdent", "FR12345678", "FR_123_456"},
  };
  EditeurFiches* e = editeur("PropTiersFournAnim");
  test::activer(e);
  for (const Cas& c : cas) {
    QWidget* b = test::controle(e, c.boite);
    ASSERT_TRUE(b) << c.boite;
    test::saisir(b, QString::fromUtf8(c.frappes));
    EXPECT_EQ(test::texteBoite(b), QString::fromUtf8(c.texte)) << c.boite << " " << c.frappes;
  }
  // Backspace empties the whole EDE box with a beep, the focus staying in it.
  ui::BoiteMasquee* m = ede(e);
  test::saisir(m, "FR123");
  m->setFocus();
  messages().bips = 0;
  QTest::keyClick(m, Qt::Key_Backspace);
  test::traiterEvenements();
  EXPECT_EQ(m->texte(), "__________");
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(QApplication::focusWidget(), m);
  // The other editors have a plain reference box.
  EditeurFiches* clients = editeur("PropTiersCliAnim");
  EXPECT_FALSE(ede(clients));
  ASSERT_TRUE(texte(clients, 1));
  EXPECT_EQ(texte(clients, 1)->maxLength(), 10);
}

TEST_F(Editeurs, ABoxBeingEditedShowsWhiteOnBlueAndEnterMovesOn) {
  EditeurFiches* e = editeur("PropTiersCliAnim");
  test::activer(e);
  texte(e, 0)->setFocus();
  test::traiterEvenements();
  EXPECT_EQ(ui::couleurTexte(texte(e, 0)), ui::kBlanc);
  EXPECT_EQ(ui::couleurFond(texte(e, 0)), ui::kBleu);
  QTest::keyClick(texte(e, 0), Qt::Key_Return);
  test::traiterEvenements();
  EXPECT_EQ(QApplication::focusWidget(), texte(e, 1));
  EXPECT_EQ(ui::couleurFond(texte(e, 0)), ui::kBlanc);
}

// --- The animal suppliers' EDE identifier and the note ------------------------------------------

TEST_F(Editeurs, TheEdeIdentifierIsSavedAsTypedShownAgainAndWrittenBackUnchanged) {
  EditeurFiches* e = editeur("PropTiersFournAnim");
  EXPECT_EQ(e->windowTitle(), "Trevane - Korvel - Fournisseurs d'animaux");
  EXPECT_EQ(e->pos(), QPoint(45 / 15, 1035 / 15));
  EXPECT_FALSE(texte(e, 1));
  EXPECT_EQ(ede(e)->texte(), "__________");
  test::activer(e);
  texte(e, 0)->setText("Élevage Martin");
  test::saisir(ede(e), "fr123456");
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  EXPECT_EQ(test::slotFiche(kFournAnim, 1).substr(42, 10), "FR_123_456");
  EXPECT_EQ(ede(e)->texte(), "__________");

  // A partly typed identifier is accepted as the box shows it.
  texte(e, 0)->setText("Autre");
  test::saisir(ede(e), "ES");
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  EXPECT_EQ(test::slotFiche(kFournAnim, 2).substr(42, 10), "ES________");

  const std::string avant = test::octets(kFournAnim.fichier);
  doubleCliquerCellule(e->grille(), 2);
  ASSERT_EQ(texte(e, 0)->text(), "Élevage Martin");
  EXPECT_EQ(ede(e)->texte(), "FR_123_456");
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  EXPECT_EQ(test::octets(kFournAnim.fichier), avant);
  EXPECT_EQ(test::octets(kFournAnim.chemin), "2\r\n");
}

TEST_F(Editeurs, TheNoteTakesAtMostTwoHundredStoredCharacters) {
  EditeurFiches* e = editeur("PropTiersCliAnim");
  QTextEdit* n = note(e);
  n->setPlainText(QString(198, 'x'));
  n->moveCursor(QTextCursor::End);
  QTest::keyClick(n, 'y');
  EXPECT_EQ(n->toPlainText().size(), 199);
  // A line break counts for the two characters it is stored as.
  QTest::keyClick(n, Qt::Key_Return);
  EXPECT_EQ(n->toPlainText(), QString(198, 'x') + "y");
  QTest::keyClick(n, 'z');
  EXPECT_EQ(n->toPlainText(), QString(198, 'x') + "yz");
  QTest::keyClick(n, 'w');
  EXPECT_EQ(n->toPlainText(), QString(198, 'x') + "yz");
  n->setPlainText(QString(100, 'a') + "\n" + QString(98, 'b'));
  texte(e, 0)->setText("Note pleine");
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  EXPECT_EQ(test::slotFiche(kClients, 1).substr(268, 200), std::string(100, 'a') + "\r\n" + std::string(98, 'b'));
}

}  // namespace
}  // namespace korvel
