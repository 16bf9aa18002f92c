// The object editors of the appointments, driven with the mouse and the keyboard as a breeder
// edits a list: additions, insertions, modifications and deletions as tables of steps with the
// file's bytes after closing, the refusals, a missing file, a failed rewrite, and what the closing
// brings back.
#include <QListWidget>
#include <QTest>
#include <filesystem>

#include "Chemins.h"
#include "EditeurListe.h"
#include "EditeursListes.h"
#include "EssaiRendezVous.h"
#include "Initialisation.h"
#include "Partage.h"
#include "ReglesRendezVous.h"
#include "Texte.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using test::listeAttendue;

enum class Geste { Presser, DoubleCliquer, Taper, Enregistrer, Touche, Repondre };
struct Etape {
  Geste geste;
  int valeur = 0;     // row (-1: beside the rows), key, or answer (1 Yes, 0 No)
  QString texte = {};
};
Etape presser(int ligne) { return {Geste::Presser, ligne}; }
Etape doubleCliquer(int ligne) { return {Geste::DoubleCliquer, ligne}; }
Etape taper(const QString& t) { return {Geste::Taper, 0, t}; }
Etape enregistrer() { return {Geste::Enregistrer}; }
Etape touche(int cle) { return {Geste::Touche, cle}; }
Etape repondre(bool oui) { return {Geste::Repondre, oui ? 1 : 0}; }

class PropAgenda : public test::EssaiRendezVous {
 protected:
  ui::EditeurListe* ouvrirEditeur(const QString& nom = "PropAgendaIdent") {
    auto* e = dynamic_cast<ui::EditeurListe*>(ui::afficher(nom));
    EXPECT_TRUE(e) << nom.toStdString();
    if (e) test::activer(e);
    return e;
  }
  static QListWidget* liste(ui::EditeurListe* e) { return c<QListWidget>(e, "List1"); }
  static QPoint centreLigne(ui::EditeurListe* e, int ligne) {
    QListWidget* l = liste(e);
    if (ligne < 0) return QPoint(5, l->viewport()->height() - 3);
    return l->visualItemRect(l->item(ligne)).center();
  }
  void jouer(ui::EditeurListe* e, const Etape& x) {
    QListWidget* l = liste(e);
    switch (x.geste) {
      case Geste::Presser:
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centreLigne(e, x.valeur));
        break;
      case Geste::DoubleCliquer:
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centreLigne(e, x.valeur));
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, centreLigne(e, x.valeur));
        break;
      case Geste::Taper:
        c<QLineEdit>(e, "Text1")->setText(x.texte);
        break;
      case Geste::Enregistrer:
        ASSERT_TRUE(test::cliquer(e, "Command1"));
        break;
      case Geste::Touche:
        test::touche(l, x.valeur);
        break;
      case Geste::Repondre:
        messages().reponses.push_back(x.valeur == 1);
        break;
    }
    test::traiterEvenements();
  }
  std::vector<std::string> lignes(ui::EditeurListe* e) {
    std::vector<std::string> l;
    for (const auto& s : e->lignes()) l.push_back(rogner(s.texte));
    return l;
  }
  static const ListeEnEdition& etat(ui::EditeurListe* e) { return e->editeur()->modele(); }
  int questions() const {
    int n = 0;
    for (const auto& m : const_cast<PropAgenda*>(this)->messages().journal) n += m.question ? 1 : 0;
    return n;
  }
};

// --- Flows, as tables of steps -----------------------------------------------------------------

TEST_F(PropAgenda, AddInsertModifyAndDeleteFlowsWriteTheListWhenTheEditorCloses) {
  struct Cas {
    const char* nom;
    std::vector<Etape> etapes;
    std::vector<std::string> attendu;
    int questions;
  };
  const Cas cas[] = {
      {"a new label is appended", {taper("Rappel"), enregistrer()}, {"Entrée", "Sortie", "Divers", "Rappel"}, 0},
      {"inserted before the pressed row, the next one appended",
       {presser(1), taper("Rappel"), enregistrer(), taper("Tonte"), enregistrer()},
       {"Entrée", "Rappel", "Sortie", "Divers", "Tonte"}, 0},
      {"a press beside the rows appends", {presser(-1), taper("Rappel"), enregistrer()}, {"Entrée", "Sortie", "Divers", "Rappel"}, 0},
      {"leading blanks are dropped and the rows after it stay",
       {presser(1), taper("  Vaccin"), enregistrer()}, {"Entrée", "Vaccin", "Sortie", "Divers"}, 0},
      {"typing then pressing a row loses the typed text",
       {taper("Rappel"), presser(0), enregistrer()}, {"Entrée", "Sortie", "Divers"}, 0},
      {"a modification answered Yes",
       {doubleCliquer(2), repondre(true), taper("Divers élevage"), enregistrer()}, {"Entrée", "Sortie", "Divers élevage"}, 1},
      {"a modification answered No", {doubleCliquer(0), repondre(false), taper("Achat"), enregistrer()}, {"Entrée", "Sortie", "Divers"}, 1},
      {"a modification into another row's label is accepted",
       {doubleCliquer(0), repondre(true), taper("Divers"), enregistrer()}, {"Divers", "Sortie", "Divers"}, 1},
      {"a press abandons a modification",
       {doubleCliquer(0), presser(1), taper("Rappel"), enregistrer()}, {"Entrée", "Rappel", "Sortie", "Divers"}, 0},
      {"Delete after a press, answered Yes", {presser(0), repondre(true), touche(Qt::Key_Delete)}, {"Sortie", "Divers"}, 1},
      {"Backspace answered No disarms the deletion",
       {presser(0), repondre(false), touche(Qt::Key_Backspace), repondre(true), touche(Qt::Key_Delete)},
       {"Entrée", "Sortie", "Divers"}, 1},
      {"Cancel after a press", {presser(2), repondre(true), touche(Qt::Key_Cancel)}, {"Entrée", "Sortie"}, 1},
      {"one deletion per press",
       {presser(0), repondre(true), touche(Qt::Key_Delete), repondre(true), touche(Qt::Key_Delete)},
       {"Sortie", "Divers"}, 1},
      {"a row chosen with the arrow keys alone cannot be deleted",
       {touche(Qt::Key_Down), repondre(true), touche(Qt::Key_Delete)}, {"Entrée", "Sortie", "Divers"}, 0},
      {"a deletion with no row selected asks nothing and removes nothing",
       {presser(-1), repondre(true), touche(Qt::Key_Delete)}, {"Entrée", "Sortie", "Divers"}, 0},
      {"a double-click below the rows starts no modification",
       {doubleCliquer(-1), repondre(true), taper("Rappel"), enregistrer()}, {"Entrée", "Sortie", "Divers", "Rappel"}, 0},
  };
  const std::vector<std::string> initiales = {"Entrée", "Sortie", "Divers"};
  for (const Cas& k : cas) {
    test::ecrireObjets(chemins::AgendaIdent, initiales);
    const std::string avant = test::octets(chemins::AgendaIdent);
    messages().journal.clear();
    messages().reponses.clear();
    ui::EditeurListe* e = ouvrirEditeur();
    ASSERT_TRUE(e) << k.nom;
    for (const Etape& x : k.etapes) jouer(e, x);
    EXPECT_TRUE(ui::estChargee("PropAgendaIdent")) << k.nom << ": a save never closes the editor";
    EXPECT_EQ(questions(), k.questions) << k.nom;
    ui::decharger("PropAgendaIdent");
    test::traiterEvenements();
    // A flow that leaves the rows as they were writes nothing: the file keeps its bytes.
    EXPECT_EQ(test::octets(chemins::AgendaIdent), k.attendu == initiales ? avant : listeAttendue(k.attendu)) << k.nom;
  }
}

TEST_F(PropAgenda, TheStateOfTheEditorAfterEachGesture) {
  test::ecrireObjets(chemins::AgendaIdent, {"Entrée", "Sortie", "Divers"});
  ui::EditeurListe* e = ouvrirEditeur();
  auto* texte = c<QLineEdit>(e, "Text1");
  EXPECT_EQ(QApplication::focusWidget(), texte);
  EXPECT_FALSE(etat(e).LigneChoisie);
  EXPECT_FALSE(etat(e).EnModification);
  jouer(e, doubleCliquer(1));
  EXPECT_EQ(texte->text(), "Sortie") << "the row, trimmed";
  EXPECT_TRUE(etat(e).EnModification);
  EXPECT_FALSE(etat(e).LigneChoisie);
  EXPECT_EQ(QApplication::focusWidget(), texte);
  jouer(e, presser(0));
  EXPECT_EQ(texte->text(), "");
  EXPECT_FALSE(etat(e).EnModification);
  EXPECT_TRUE(etat(e).LigneChoisie);
  EXPECT_EQ(liste(e)->currentRow(), 0);
  jouer(e, taper("Rappel"));
  jouer(e, enregistrer());
  EXPECT_FALSE(etat(e).LigneChoisie);
  EXPECT_EQ(liste(e)->selectedItems().size(), 0);
  EXPECT_EQ(texte->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), texte);
  EXPECT_EQ(messages().bips, 0);
  // A modification and a deletion each beep before their question.
  jouer(e, doubleCliquer(0));
  jouer(e, enregistrer());
  EXPECT_EQ(messages().bips, 1);
  ASSERT_FALSE(messages().journal.empty());
  EXPECT_EQ(messages().journal.back().texte, "Confirmation de la modification");
  EXPECT_EQ(messages().journal.back().titre, "Enregistrement - Modification");
  EXPECT_EQ(messages().journal.back().icone, ui::Icone::Exclamation);
  jouer(e, presser(0));
  jouer(e, touche(Qt::Key_Delete));
  EXPECT_EQ(messages().bips, 2);
  EXPECT_EQ(messages().journal.back().texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal.back().titre, "Suppression d'un élément de la liste");
  EXPECT_EQ(lignes(e), (std::vector<std::string>{"Rappel", "Entrée", "Sortie", "Divers"})) << "No by default";
}

TEST_F(PropAgenda, AtMostThirtyCharactersAreTypedAndStoredPaddedToForty) {
  ui::EditeurListe* e = ouvrirEditeur("PropAgendaViande");
  auto* texte = c<QLineEdit>(e, "Text1");
  QTest::keyClicks(texte, QString(35, 'a'));
  EXPECT_EQ(texte->text(), QString(30, 'a'));
  jouer(e, enregistrer());
  ui::decharger("PropAgendaViande");
  EXPECT_EQ(test::octets(chemins::AgendaViande), listeAttendue({"Pesée", "Divers", std::string(30, 'a')}));
}

// --- Refusals ----------------------------------------------------------------------------------

TEST_F(PropAgenda, ABlankLabelOrOneThatWouldEndTheListIsRefused) {
  ui::EditeurListe* e = ouvrirEditeur("PropAgendaDivers");
  const std::string avant = test::octets(chemins::AgendaDivers);
  auto* texte = c<QLineEdit>(e, "Text1");
  int bips = 0;
  for (const char* refuse : {"", "    ", "-Tonte", " (Bascule)", "'Agnelage", ".", "!"}) {
    jouer(e, taper(QString::fromUtf8(refuse)));
    jouer(e, enregistrer());
    EXPECT_EQ(messages().bips, ++bips) << refuse;
    ASSERT_FALSE(messages().journal.empty());
    EXPECT_EQ(messages().journal.back().texte, "Veuillez renseigner l'Intitulé") << refuse;
    EXPECT_EQ(messages().journal.back().titre, "Enregistrement");
    EXPECT_EQ(messages().journal.back().icone, ui::Icone::Critique);
    EXPECT_EQ(texte->text(), QString::fromUtf8(refuse)) << "nothing changes";
    EXPECT_EQ(QApplication::focusWidget(), texte);
  }
  // A modification into such a label is refused too, and stays a modification.
  jouer(e, doubleCliquer(0));
  jouer(e, taper("-Rendez-vous"));
  jouer(e, enregistrer());
  EXPECT_EQ(messages().journal.back().texte, "Veuillez renseigner l'Intitulé");
  EXPECT_TRUE(etat(e).EnModification);
  jouer(e, repondre(true));
  jouer(e, taper("Éleveur voisin"));  // a capital whose byte is above "0" passes
  jouer(e, enregistrer());
  EXPECT_EQ(lignes(e), (std::vector<std::string>{"Éleveur voisin", "Livraison", "Divers"}));
  EXPECT_EQ(test::octets(chemins::AgendaDivers), avant) << "nothing is written before the editor closes";
}

TEST_F(PropAgenda, ANewLabelAlreadyListedIsRefusedLetterCaseCounting) {
  ui::EditeurListe* e = ouvrirEditeur("PropAgendaViande");
  auto* texte = c<QLineEdit>(e, "Text1");
  jouer(e, presser(1));
  jouer(e, taper(" Pesée "));
  jouer(e, enregistrer());
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Ce Libellé existe déjà, enregistrement impossible");
  EXPECT_EQ(messages().journal[0].titre, "Enregistrement");
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(texte->text(), "");
  EXPECT_TRUE(etat(e).LigneChoisie) << "the flags and the row stay";
  EXPECT_EQ(liste(e)->currentRow(), 1);
  jouer(e, taper("pesée"));
  jouer(e, enregistrer());
  EXPECT_EQ(lignes(e), (std::vector<std::string>{"Pesée", "pesée", "Divers"}));
}

// --- Files -------------------------------------------------------------------------------------

TEST_F(PropAgenda, AMissingListOpensEmptyAndThenExistsEmpty) {
  fs::remove(fs::path("Propos") / "Agendas" / "Mvts.fic");
  ui::EditeurListe* e = ouvrirEditeur("PropAgendaMvts");
  EXPECT_EQ(liste(e)->count(), 0);
  EXPECT_TRUE(existe(chemins::AgendaMvts));
  EXPECT_EQ(test::octets(chemins::AgendaMvts), "");
  ui::decharger("PropAgendaMvts");
  EXPECT_TRUE(existe(chemins::AgendaMvts));
  EXPECT_EQ(test::octets(chemins::AgendaMvts), "");
}

TEST_F(PropAgenda, AListThatCannotBeRewrittenIsReportedAndTheFormerListStaysWhole) {
  const std::string avant = test::octets(chemins::AgendaLait);
  ui::EditeurListe* e = ouvrirEditeur("PropAgendaLait");
  jouer(e, taper("Tarissement"));
  jouer(e, enregistrer());
  // The disk is full when the editor closes.
  essai::echouerALEcriture(1);
  ui::decharger("PropAgendaLait");
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("\\Propos\\Agendas\\Lait.fic"));
  EXPECT_EQ(test::octets(chemins::AgendaLait), avant);
}

TEST_F(PropAgenda, AnOpenEditorOverwritesAReinitialisationOfItsListWhenItCloses) {
  ui::EditeurListe* e = ouvrirEditeur("PropAgendaLait");
  jouer(e, taper("Tarissement"));
  jouer(e, enregistrer());
  ASSERT_TRUE(initialiserPropositions());
  ui::decharger("PropAgendaLait");
  EXPECT_EQ(test::octets(chemins::AgendaLait), listeAttendue({"Contrôle", "Divers", "Tarissement"}));
}

// --- Closing -----------------------------------------------------------------------------------

TEST_F(PropAgenda, ClosingBringsBackTheAnimalHubEditorsOnlyWhileTheHubIsOpen) {
  static QStringList charges;
  charges.clear();
  for (const QString& nom : ui::kEditeursPropAnim)
    ui::enregistrerFenetre(nom, [nom] {
      charges << nom;
      return new QWidget;
    });
  ouvrirEditeur("PropAgendaSanitaire");
  ui::decharger("PropAgendaSanitaire");
  EXPECT_TRUE(charges.isEmpty());
  partage::FormAppelante = "PropAnim";
  ouvrirEditeur("PropAgendaSanitaire");
  ui::decharger("PropAgendaSanitaire");
  EXPECT_EQ(charges, ui::kEditeursPropAnim);
  for (const QString& nom : ui::kEditeursPropAnim) EXPECT_TRUE(ui::estChargee(nom)) << nom.toStdString();
  EXPECT_EQ(partage::FormAppelante, "PropAnim") << "the editor never writes it";
}

TEST_F(PropAgenda, EachEditorHasItsCaptionAndList) {
  for (const rendezvous::Genre& g : rendezvous::genres()) {
    ui::EditeurListe* e = ouvrirEditeur(g.editeur);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle().toStdString(), g.titreEditeur);
    std::vector<std::string> attendu;
    for (const auto& l : lireListe(g.liste)) attendu.push_back(l.Libelle);
    EXPECT_EQ(lignes(e), attendu) << g.editeur;
    // The rows hold the labels as stored; closed unchanged, the editor leaves the file as it was.
    const std::string avant = test::octets(g.liste);
    ui::decharger(QString::fromUtf8(g.editeur));
    test::traiterEvenements();
    EXPECT_EQ(test::octets(g.liste), avant) << g.editeur;
  }
}

}  // namespace
}  // namespace korvel
