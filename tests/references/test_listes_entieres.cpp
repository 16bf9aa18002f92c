// Every editor that rewrites a reference list from the rows it read, on a file whose reading stops
// before its end (a label below "0" in its third record ends the list for every reader): opened
// and closed without a change, the file keeps its bytes; a change asks before the rows the editor
// never read are erased, No writing nothing and Yes writing the list as it stands.
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "Chemins.h"
#include "EssaiListesAnimaux.h"
#include "Fichiers.h"
#include "Grilles.h"
#include "Listes.h"
#include "Partage.h"

namespace korvel {
namespace {

using namespace test;

// How an editor writes its list.
enum class Ecriture {
  Fermeture,      // when the window closes
  Suppression,    // at once, after each deletion (the administration modes, packagings and units)
  FicheExploitation,  // with the farm identity sheet, by its "Enregistrer"
};

struct Editeur {
  const char* fenetre;
  const char* liste;    // the list box's designer name
  const char* fichier;
  Ecriture ecriture = Ecriture::Fermeture;
  bool zeroFinal = false;  // only a zero first byte ends this list (not a blank)
};

const Editeur kEditeurs[] = {
    {"PropAgendaIdent", "List1", chemins::AgendaIdent},
    {"PropAgendaMvts", "List1", chemins::AgendaMvts},
    {"PropAgendaSanitaire", "List1", chemins::AgendaSanitaire},
    {"PropAgendaLait", "List1", chemins::AgendaLait},
    {"PropAgendaViande", "List1", chemins::AgendaViande},
    {"PropAgendaDivers", "List1", chemins::AgendaDivers},
    {"PropAnimEntrées", "List1", chemins::CausesEntree},
    {"PropAnimSorties", "List1", chemins::CausesSortie},
    {"PropAnimEspèces", "List1", chemins::Especes},
    {"PropAnimCateg", "List1", chemins::Categories},
    {"PropAnimRaces", "List1", chemins::Races},
    {"PropAnimPlan", "List1", chemins::Plan},
    {"PropSanitPlanSanitaire", "List1", chemins::PlanSanitaire},
    {"PropSanitPlanRepro", "List1", chemins::PlanRepro},
    {"PropSanitPlanGestation", "List1", chemins::PlanGestation},
    {"PropSanitProphylaxie", "List1", chemins::Prophylaxie},
    {"PropSanitAffections", "List1", chemins::Affections},
    {"PropSanitBatiments", "List1", chemins::InterventionsBatiments},
    {"PropExplCultures", "List1", chemins::Cultures},
    {"PropAnimViande", "List1", chemins::PerfViande},
    {"PropAnimViande", "List0", chemins::CroissViande},
    {"PropSanitAdministration", "List_0", chemins::ModeAdministration, Ecriture::Suppression},
    {"PropSanitAdministration", "List_1", chemins::Conditionnement, Ecriture::Suppression, true},
    {"PropSanitAdministration", "List_2", chemins::Unites, Ecriture::Suppression, true},
    {"PropSanitAdministration", "List_3", chemins::UnitesPar, Ecriture::Suppression, true},
    {"PropExplAdmin", "List1", chemins::ExplInter, Ecriture::FicheExploitation},
};

// Five records, numbered as no rewriting numbers them: the third begins with a blank (or, in a
// list that only a zero byte ends, with a zero byte), so every reader stops before it and the last
// three are never listed.
std::string fichierCoupe(bool zeroFinal) {
  const std::string coupe = zeroFinal ? std::string(1, '\0') + "Charlie" : " Charlie";
  return rangee("060", "24", 7, 280) + rangee("100", "39", 9, 320) + rangee(coupe, "11", 11, 5) +
         rangee("Delta", "12", 13) + rangee("Echo", "13", 15);
}

const char* const kQuestionAttendue =
    "La lecture du fichier %1 s'est arrêtée à sa ligne 3, illisible : la liste ne montre pas les lignes qui "
    "suivent.\rL'enregistrer effacerait 3 lignes du fichier.\rEnregistrer la liste quand même ?";

class ListesEntieres : public EssaiListesAnimaux {
 protected:
  // Opens the editor, the list's first row pressed and deleted (Yes to the deletion), and the
  // list written as the editor writes it, `reponse` answering the question on the rows unread.
  void supprimerPremiereLigne(const Editeur& e, bool reponse) {
    QWidget* f = ui::afficher(QString::fromUtf8(e.fenetre));
    ASSERT_TRUE(f);
    QApplication::setActiveWindow(f);
    traiterEvenements();
    auto* l = controle<QListWidget>(f, e.liste);
    ASSERT_TRUE(l);
    ASSERT_EQ(l->count(), 2);
    cliquerLigne(l, 0);
    l->setCurrentRow(0);
    messages().reponses = {true, reponse};
    touche(l, Qt::Key_Delete);
    traiterEvenements();
    EXPECT_EQ(l->count(), 1);
    if (e.ecriture == Ecriture::FicheExploitation) {
      ASSERT_TRUE(cliquer(f, "Command0"));
      traiterEvenements();
    }
    fermer(QString::fromUtf8(e.fenetre));
  }

  // The questions shown, their texts.
  QStringList questionsPosees() {
    QStringList q;
    for (const auto& m : messages().journal)
      if (m.question) q << m.texte;
    return q;
  }
};

TEST_F(ListesEntieres, ClosedWithoutAChangeTheFileKeepsItsBytes) {
  for (const Editeur& e : kEditeurs) {
    SCOPED_TRACE(std::string(e.fenetre) + " " + e.liste);
    const std::string avant = fichierCoupe(e.zeroFinal);
    poser(e.fichier, avant);
    messages().journal.clear();
    QWidget* f = ui::afficher(QString::fromUtf8(e.fenetre));
    ASSERT_TRUE(f);
    traiterEvenements();
    EXPECT_EQ(controle<QListWidget>(f, e.liste)->count(), 2) << "the reading stops at the third record";
    if (e.ecriture == Ecriture::FicheExploitation) {
      ASSERT_TRUE(cliquer(f, "Command0"));
    }
    fermer(QString::fromUtf8(e.fenetre));
    EXPECT_EQ(octets(e.fichier), avant);
    EXPECT_TRUE(questionsPosees().isEmpty()) << questionsPosees().join('|').toStdString();
  }
}

TEST_F(ListesEntieres, AChangeAsksBeforeTheRowsNeverReadAreErased) {
  for (const Editeur& e : kEditeurs) {
    SCOPED_TRACE(std::string(e.fenetre) + " " + e.liste);
    const QString question = QString::fromUtf8(kQuestionAttendue).arg(QString::fromUtf8(e.fichier));
    const std::string avant = fichierCoupe(e.zeroFinal);

    // No: nothing written, the five records as they were.
    poser(e.fichier, avant);
    messages().journal.clear();
    supprimerPremiereLigne(e, false);
    EXPECT_EQ(octets(e.fichier), avant);
    EXPECT_EQ(questionsPosees().size(), 2);
    EXPECT_TRUE(questionsPosees().contains(question)) << questionsPosees().join('|').toStdString();

    // Yes: the list as the editor holds it, its one row left.
    poser(e.fichier, avant);
    messages().journal.clear();
    supprimerPremiereLigne(e, true);
    EXPECT_TRUE(questionsPosees().contains(question)) << questionsPosees().join('|').toStdString();
    const std::string apres = octets(e.fichier);
    EXPECT_EQ(apres.size(), 88u);
    const auto lignes = lireListe(e.fichier);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(rogner(lignes[0].Libelle), "100");
  }
}

// Once the list is written whole, a later change asks nothing: no row is left unread.
TEST_F(ListesEntieres, AfterTheWholeListIsWrittenNothingMoreIsAsked) {
  const Editeur e = {"PropSanitAdministration", "List_0", chemins::ModeAdministration, Ecriture::Suppression};
  poser(e.fichier, fichierCoupe(false) + rangee("Foxtrot", "", 17));
  QWidget* f = ui::afficher(QString::fromUtf8(e.fenetre));
  ASSERT_TRUE(f);
  QApplication::setActiveWindow(f);
  traiterEvenements();
  auto* l = controle<QListWidget>(f, e.liste);
  auto supprimer = [&](bool reponse) {
    cliquerLigne(l, 0);
    l->setCurrentRow(0);
    messages().reponses = {true, reponse};
    touche(l, Qt::Key_Delete);
    traiterEvenements();
  };
  supprimer(true);
  ASSERT_EQ(questionsPosees().size(), 2);
  EXPECT_EQ(questionsPosees()[1],
            QStringLiteral("La lecture du fichier \\Propos\\Sanitaire\\ModeAdministration.fic s'est arrêtée à sa ligne 3, "
                           "illisible : la liste ne montre pas les lignes qui suivent.\rL'enregistrer effacerait 4 "
                           "lignes du fichier.\rEnregistrer la liste quand même ?"));
  EXPECT_EQ(octets(e.fichier), Octets().t("100", 40).zeros(4).e(1).t("", 40).e(0).str());
  messages().journal.clear();
  supprimer(true);
  EXPECT_EQ(questionsPosees().size(), 1) << "the deletion's question alone";
  EXPECT_EQ(octets(e.fichier), "");
  fermer(QString::fromUtf8(e.fenetre));
}

}  // namespace
}  // namespace korvel
