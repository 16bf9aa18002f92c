// The entry sheet of a new health intervention ("Sanitaire_Interventions"), opened by the right
// button on the health window's grid of animals: the exact bytes of its save for several animals
// (interventions, line copies, agenda entries, health states, counts), the withdrawal rule, the
// deletion of a provisional line, the provisional lines of an earlier run, the one entry sheet at a
// time, the rows without an animal, the full agenda and every refusal.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

#include "Coupures.h"
#include "Compteur.h"
#include "Dispositions.h"
#include "DossierTemporaire.h"
#include "EnrEtat.h"
#include "EnrMedic.h"
#include "EnrOrdo.h"
#include "EssaiBoites.h"
#include "EssaiSanitaire.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "OctetsAttendus.h"
#include "Parametres.h"
#include "Texte.h"
#include "EnrAgenda.h"
#include "ReproInterventions.h"
#include "Repro.h"
#include "EnrIdentite.h"
#include "Conversions.h"
#include <QRadioButton>
#include <QLabel>
#include "Listes.h"
#include "Chemins.h"
#include "SanitaireInterventions.h"
#include "Suppression.h"
#include "Initialisation.h"
#include "DossierTemporaire.h"

namespace korvel {
// A namespace of its own: the test files of this folder are compiled together.
namespace essai_interventions {

using sanitaire::Sanitaire_Interventions;
using test::octets;

constexpr int kMedic = 788, kOrdo = 746, kAgenda = 274, kEtat = 246;
const std::string V = "__/__/____";

struct Ligne {
  std::string nom, debut, fin, rappel, lait, viande, traites;
};

EnrOrdo ordo(const Ligne& l) {
  EnrOrdo o = EnrOrdo::disposition().vierge();
  o.Nom = l.nom;
  o.MatiereActive = "Oxytétracycline";
  o.Administration = "Injection";
  o.Quantite = "2";
  o.Unite = "ml";
  o.Par = "10 kg";
  o.FoisParJour = "1";
  o.Jours = "3";
  o.RemanenceLait = l.lait;
  o.RemanenceViande = l.viande;
  o.TraitesEliminees = l.traites;
  o.DebutTraitement = l.debut;
  o.FinTraitement = l.fin;
  o.DateRappel = l.rappel;
  o.ReserveCourt2 = "res";
  return o;
}

// The bytes of an intervention record, field by field.
struct Medic {
  int numEnr = 0, animal = 0, bande = 0, type = 1;
  std::string national, nom, lot, date, intervenant, objet, ordonnance, cout, analyses, observation, debut, fin,
      rappel, lait, viande, traites;
  std::string str() const {
    return test::Octets()
        .e(numEnr).e(animal).t(national, 20).e(bande).t(nom, 40).t(lot, 40).t(date, 10).e(type)
        .t(intervenant, 40).t(objet, 40).t(ordonnance, 20).t(cout, 10).t(analyses, 200).t(observation, 200)
        .t(debut, 10).t(fin, 10).t(rappel, 10).t(lait, 10).t(viande, 10).t(traites, 10)
        .t("", 40).t("", 40).t("", 10).t("", 10)
        .str();
  }
};

std::string entree(int n, const std::string& date, int acte, const std::string& objet, const std::string& animal,
                   const std::string& lot, const std::string& observation) {
  return test::Octets().e(n).t(date, 10).t("Sanitaire", 20).e(acte).t(objet, 40).t(animal, 40).t(lot, 40)
      .t(observation, 120).str();
}

class SaisieIntervention : public test::EssaiSanitaire {
 protected:
  // An animal of the register with a state record whose every byte says something.
  static int animal(const std::string& numero) {
    const int n = test::ajouterAnimal(test::brebisVierge(numero));
    EnrEtat s = EnrEtat::disposition().vierge();
    s.NumNational = numero;
    s.Bande = 7;
    s.Ordre = "Rosette";
    s.Lactation = 1;
    s.NumLactation = 2;
    s.DateAgnelage = "01/01/2010";
    s.Sanitaire = "Ancienne affection";
    s.DebutSanitaire = "01/02/2010";
    s.FinSanitaire = "05/02/2010";
    s.ReserveEntier2 = 9;
    s.ReserveLong2 = "réserve";
    test::ecrireEtat(n, s);
    return n;
  }

  struct Rangee {
    QString numero, national, bande, nom, lot;
  };
  // The health window's grid of animals holding these rows.
  void selection(const std::vector<Rangee>& rangees) {
    if (!sanitaire_) sanitaire_ = ouvrir();
    ui::Grille* g = sanitaire_->grille2();
    g->setLignes(static_cast<int>(rangees.size()) + 1);
    for (std::size_t i = 0; i < rangees.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      const Rangee& x = rangees[i];
      g->setTexte(r, 0, x.numero);
      g->setTexte(r, 2, x.national);
      g->setTexte(r, 3, x.bande);
      g->setTexte(r, 4, x.nom);
      g->setTexte(r, 5, x.lot);
    }
  }

  // The right button on the grid of animals.
  Sanitaire_Interventions* fiche() {
    emit sanitaire_->grille2()->boutonDroit(1, 0, Qt::RightButton);
    test::traiterEvenements();
    return qobject_cast<Sanitaire_Interventions*>(ui::fenetre(sanitaire::kInterventions));
  }

  // A provisional line as the prescription sheet stores it, and its row through the sheet's method.
  static int ligne(sanitaire::FeuilleIntervention* f, const Ligne& l) {
    const int n = lireCompteur(compteurs::ProvOrdo) + 1;
    EXPECT_TRUE(FichierEnregistrements<EnrOrdo>(std::string(compteurs::ProvOrdo.fichier)).ecrire(n, ordo(l)));
    EXPECT_TRUE(ecrireCompteur(compteurs::ProvOrdo, n));
    f->afficherLigneOrdonnance(static_cast<std::int16_t>(n), ordo(l));
    return n;
  }

  static void remplir(QWidget* f, const QString& date, const QString& objet, const QString& ordonnance) {
    test::saisir(test::controle(f, "MaskEdBoxDate_0"), date);
    test::controle<QComboBox>(f, "Combo1_0")->setEditText("Dr Martin");
    test::controle<QComboBox>(f, "Combo1_1")->setEditText(objet);
    test::controle<QLineEdit>(f, "Text_0")->setText(ordonnance);
    test::controle<QLineEdit>(f, "TextNb_1")->setText("45.50");
    test::controle<QTextEdit>(f, "RichTextBox_0")->setPlainText("Coproscopie");
    test::controle<QTextEdit>(f, "RichTextBox_1")->setPlainText("Boiterie");
  }

  static void enregistrer(QWidget* f) {
    test::cliquer(f, "Command1");
    test::traiterEvenements();
  }

  // Every file a save may write.
  static std::string donnees() {
    std::string o;
    for (const Compteur& c : {compteurs::Medic, compteurs::Ordo, compteurs::ProvOrdo, compteurs::Agenda, compteurs::Repro})
      o += octets(std::string(c.fichier)) + "|" + octets(std::string(c.chemin)) + "|";
    return o + octets("\\Identite\\Etat.fic");
  }

  sanitaire::Sanitaire* sanitaire_ = nullptr;
};

TEST_F(SaisieIntervention, OpensFromTheGridOfAnimalsWithTodayAndAnEmptyGrid) {
  animal("FR1");
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}});
  Sanitaire_Interventions* f = fiche();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Sanitaire_Interventions" + partage::SuffixeTitre);
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_0")), "15/03/2010");
  EXPECT_TRUE(test::controle<QRadioButton>(f, "Option2")->isChecked());
  ui::Grille* g = f->grille();
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(0, 1), "Nom du produit");
  EXPECT_EQ(g->texte(0, 7), "Lait");
  // The first line takes row 1, the next a new row.
  ligne(f, {"Terramycine", "05/03/2010", "08/03/2010", V, "5", "10", "4"});
  ligne(f, {"Vétalgine", V, V, V, "", "", ""});
  EXPECT_EQ(g->lignes(), 3);
  EXPECT_EQ(g->texte(1, 0), "1");
  EXPECT_EQ(g->texte(2, 1), "Vétalgine");
  EXPECT_EQ(g->texte(1, 6), "2 ml /10 kg 1 fois/jr pdt  3 jrs");
}

TEST_F(SaisieIntervention, SavesEachAnimalWithItsLinesItsAgendaAndItsHealthState) {
  const int a = animal("FR1");
  const int b = animal("FR2");
  const std::string etatA = test::enregistrement("\\Identite\\Etat.fic", a, kEtat);
  const std::string etatB = test::enregistrement("\\Identite\\Etat.fic", b, kEtat);
  // Counts that do not start at 0.
  test::ajouterEntreeAgenda("01/01/2010", "Divers", "Foire");
  EXPECT_TRUE(FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier)).ecrire(1, ordo({"Ancienne", V, V, V, "", "", ""})));
  EXPECT_TRUE(ecrireCompteur(compteurs::Ordo, 1));
  const std::string ordoAvant = octets(std::string(compteurs::Ordo.fichier));
  const std::string agendaAvant = octets(std::string(compteurs::Agenda.fichier));

  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}, {"2", "FR2", "", "Blanchette", "0002 Agnelles"}});
  Sanitaire_Interventions* f = fiche();
  ASSERT_TRUE(f);
  const int l1 = ligne(f, {"Terramycine", "05/03/2010", "08/03/2010", "01/04/2010", "5", "10", "4"});
  const int l2 = ligne(f, {"Vétalgine", "04/03/2010", "06/03/2010", V, "2", "12", "4"});
  const std::string prov = octets(std::string(compteurs::ProvOrdo.fichier));
  remplir(f, "05032010", "Piétin", "ORD-12");
  enregistrer(f);
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
  EXPECT_FALSE(ui::estChargee(sanitaire::kInterventions));

  // One intervention per animal: the earliest start, the latest end, the largest values as the
  // first line holding them writes them.
  Medic m{1, a, 7, 1, "FR1", "Rosette", "0001 Brebis", "05/03/2010", "Dr Martin", "Piétin", "ORD-12", "45.50",
          "Coproscopie", "Boiterie", "04/03/2010", "08/03/2010", "Oui", "5", "12", "4"};
  std::string medic = m.str();
  m.numEnr = 2; m.animal = b; m.bande = 0; m.national = "FR2"; m.nom = "Blanchette"; m.lot = "0002 Agnelles";
  medic += m.str();
  EXPECT_EQ(octets("\\Sanitaire\\Medic.fic"), medic);

  // Each animal its own copy of each line, numbered animal after animal.
  const auto copie = [&](int provisoire, int n) {
    return test::Octets().e(n).t("ORD-12", 20).str() + prov.substr(static_cast<std::size_t>((provisoire - 1) * kOrdo) + 22, kOrdo - 22);
  };
  EXPECT_EQ(octets(std::string(compteurs::Ordo.fichier)), ordoAvant + copie(l1, 2) + copie(l2, 3) + copie(l1, 4) + copie(l2, 5));

  // The reminder of the last line that has one, the last line's treatment days, then the
  // withdrawal of the line that ends last (the first: 08/03 + 5 days).
  std::string agenda = agendaAvant;
  int n = 2;
  for (const auto& [acte, animalTexte, lot] : {std::tuple{1, std::string("FR1 07"), std::string("0001 Brebis")},
                                               std::tuple{2, std::string("FR2"), std::string("0002 Agnelles")}}) {
    agenda += entree(n++, "01/04/2010", acte, "Rappel", animalTexte, lot, "Boiterie");
    for (const char* d : {"04/03/2010", "05/03/2010"}) agenda += entree(n++, d, acte, "Traitement", animalTexte, lot, "Boiterie");
    for (const char* d : {"09/03/2010", "10/03/2010", "11/03/2010", "12/03/2010", "13/03/2010"})
      agenda += entree(n++, d, acte, "Rémanence", animalTexte, lot, "Boiterie");
  }
  EXPECT_EQ(octets("\\Agendas\\Agenda.fic"), agenda);

  // The health states: three fields, every other byte as it was.
  const std::string etat = test::Octets().t("Piétin", 40).t("05/03/2010", 10).t("13/03/2010", 10).str();
  std::string attenduA = etatA, attenduB = etatB;
  attenduA.replace(82, 60, etat);
  attenduB.replace(82, 60, etat);
  EXPECT_EQ(test::enregistrement("\\Identite\\Etat.fic", a, kEtat), attenduA);
  EXPECT_EQ(test::enregistrement("\\Identite\\Etat.fic", b, kEtat), attenduB);

  EXPECT_EQ(octets("\\Sanitaire\\CourMedic.fic"), formaterCompteur(2));
  EXPECT_EQ(lireCompteur(compteurs::Medic), 2);
  EXPECT_EQ(lireCompteur(compteurs::Ordo), 5);
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 17);
  EXPECT_EQ(octets(std::string(compteurs::ProvOrdo.chemin)), formaterCompteur(0));
  EXPECT_FALSE(existe(compteurs::ProvOrdo.fichier));
  // The grid of animals keeps its animals.
  EXPECT_EQ(sanitaire_->grille2()->texte(2, 2), "FR2");
}


// The withdrawal values of the record are the largest of the lines; the withdrawal days and the
// health state follow the line whose withdrawal ends last.
TEST_F(SaisieIntervention, TheWithdrawalRuleOverLineSets) {
  struct Cas {
    const char* nom;
    std::vector<Ligne> lignes;
    std::string lait, viande, traites;  // EnrMedic
    std::vector<std::string> jours;     // "Rémanence" dates
    std::string fin;                    // FinSanitaire ("" untouched)
  };
  const std::vector<Cas> cas = {
      {"last line shorter",
       {{"A", V, "08/03/2010", V, "10", "20", "6"}, {"B", V, "09/03/2010", V, "2", "5", "2"}},
       "10", "20", "6",
       {"09/03/2010", "10/03/2010", "11/03/2010", "12/03/2010", "13/03/2010", "14/03/2010", "15/03/2010", "16/03/2010",
        "17/03/2010", "18/03/2010"},
       "18/03/2010"},
      {"equal values keep the first text, the later line plans",
       {{"A", V, "10/03/2010", V, "3", "05", "2"}, {"B", V, "10/03/2010", V, "3.0", "5", "2"}},
       "3", "05", "2", {"11/03/2010", "12/03/2010", "13/03/2010"}, "13/03/2010"},
      {"blanks", {{"A", V, V, V, "", "", ""}, {"B", V, V, V, " ", "", ""}}, "", "", "", {}, ""},
      {"fractions", {{"A", V, V, V, "1.5", "0.5", "0.5"}}, "1.5", "0.5", "0.5", {"06/03/2010"}, "06/03/2010"},
      {"lines without dates count from the intervention date",
       {{"A", V, V, V, "2", "", ""}, {"B", V, V, V, "1", "", ""}},
       "2", "", "", {"06/03/2010", "07/03/2010"}, "07/03/2010"},
  };
  const int a = animal("FR1");
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}});
  for (const Cas& c : cas) {
    const std::string etatAvant = test::enregistrement("\\Identite\\Etat.fic", a, kEtat);
    const int agendaAvant = lireCompteur(compteurs::Agenda);
    Sanitaire_Interventions* f = fiche();
    ASSERT_TRUE(f) << c.nom;
    for (const Ligne& l : c.lignes) ligne(f, l);
    remplir(f, "05032010", "Mammite", "O1");
    enregistrer(f);
    ASSERT_FALSE(ui::estChargee(sanitaire::kInterventions)) << c.nom << textesAffiches().join("|").toStdString();
    const EnrMedic m = FichierEnregistrements<EnrMedic>("\\Sanitaire\\Medic.fic").lire(lireCompteur(compteurs::Medic));
    EXPECT_EQ(rogner(m.RemanenceLait), c.lait) << c.nom;
    EXPECT_EQ(rogner(m.RemanenceViande), c.viande) << c.nom;
    EXPECT_EQ(rogner(m.TraitesEliminees), c.traites) << c.nom;
    std::vector<std::string> jours;
    for (int n = agendaAvant + 1; n <= lireCompteur(compteurs::Agenda); ++n) {
      const EnrAgenda e = FichierEnregistrements<EnrAgenda>("\\Agendas\\Agenda.fic").lire(n);
      if (rogner(e.Objet) == "Rémanence") jours.push_back(rogner(e.DateRdv));
    }
    EXPECT_EQ(jours, c.jours) << c.nom;
    const EnrEtat etat = FichierEnregistrements<EnrEtat>("\\Identite\\Etat.fic").lire(a);
    if (c.fin.empty())
      EXPECT_EQ(test::enregistrement("\\Identite\\Etat.fic", a, kEtat), etatAvant) << c.nom;
    else
      EXPECT_EQ(rogner(etat.FinSanitaire), c.fin) << c.nom;
  }
}

TEST_F(SaisieIntervention, DeleteTakesTheProvisionalLineOutAndTheSaveSkipsIt) {
  animal("FR1");
  // A saved line 2 of another intervention: the provisional line 2 must not touch it.
  for (int n = 1; n <= 2; ++n)
    EXPECT_TRUE(FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier)).ecrire(n, ordo({"Autre", V, V, V, "", "", ""})));
  EXPECT_TRUE(ecrireCompteur(compteurs::Ordo, 2));
  const std::string ordoAvant = octets(std::string(compteurs::Ordo.fichier));
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}});
  Sanitaire_Interventions* f = fiche();
  ASSERT_TRUE(f);
  ligne(f, {"Terramycine", V, V, V, "", "", ""});
  ligne(f, {"Vétalgine", V, V, V, "", "", ""});
  ui::Grille* g = f->grille();

  // Answered No: nothing.
  g->setLigne(2);
  test::touche(g, Qt::Key_Delete);
  EXPECT_EQ(g->lignes(), 3);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal[0].titre, "Suppression d'un élément de la liste");

  messages().reponses.push_back(true);
  g->setLigne(2);
  test::touche(g, Qt::Key_Delete);
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(1, 1), "Terramycine");
  EXPECT_EQ(octets(std::string(compteurs::Ordo.fichier)), ordoAvant);
  const EnrOrdo retiree = FichierEnregistrements<EnrOrdo>(std::string(compteurs::ProvOrdo.fichier)).lire(2);
  EXPECT_EQ(rogner(retiree.NumOrdonnance), "@@@");
  EXPECT_EQ(rogner(retiree.Nom), "Vétalgine") << "the other fields as read";

  // The last row: the grid back to its two starting rows.
  messages().reponses.push_back(true);
  g->setLigne(1);
  test::touche(g, Qt::Key_Delete);
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(1, 0), "");
  EXPECT_EQ(g->texte(0, 1), "Nom du produit");

  // A new line, then the save: only that one is copied, and a prescription number is needed for it.
  ligne(f, {"Pénicilline", V, V, V, "", "", ""});
  EXPECT_EQ(g->texte(1, 1), "Pénicilline");
  remplir(f, "05032010", "Piétin", "");
  const std::string avant = donnees();
  enregistrer(f);
  EXPECT_EQ(textesAffiches().back(), "Veuillez compléter la fiche (N° Ordonnance)");
  EXPECT_EQ(donnees(), avant);
  test::controle<QLineEdit>(f, "Text_0")->setText("O7");
  enregistrer(f);
  EXPECT_FALSE(ui::estChargee(sanitaire::kInterventions));
  EXPECT_EQ(lireCompteur(compteurs::Ordo), 3);
  const EnrOrdo copiee = FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier)).lire(3);
  EXPECT_EQ(rogner(copiee.Nom), "Pénicilline");
  EXPECT_EQ(octets(std::string(compteurs::Ordo.fichier)).substr(0, 2 * kOrdo), ordoAvant);
}

TEST_F(SaisieIntervention, AnEmptyRowAsksAndWritesNothing) {
  animal("FR1");
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}});
  Sanitaire_Interventions* f = fiche();
  ASSERT_TRUE(f);
  const std::string avant = donnees();
  messages().reponses.push_back(true);
  f->grille()->setLigne(1);
  test::touche(f->grille(), Qt::Key_Backspace);
  EXPECT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(donnees(), avant);
}

TEST_F(SaisieIntervention, ProvisionalLinesOfAnEarlierRunAreDiscardedAtLoading) {
  animal("FR1");
  EXPECT_TRUE(FichierEnregistrements<EnrOrdo>(std::string(compteurs::ProvOrdo.fichier)).ecrire(1, ordo({"Oubliée", V, V, V, "", "", ""})));
  EXPECT_TRUE(ecrireCompteur(compteurs::ProvOrdo, 1));
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}});
  Sanitaire_Interventions* f = fiche();
  ASSERT_TRUE(f);
  EXPECT_EQ(lireCompteur(compteurs::ProvOrdo), 0);
  EXPECT_FALSE(existe(compteurs::ProvOrdo.fichier));
  remplir(f, "05032010", "Piétin", "");
  enregistrer(f);
  EXPECT_FALSE(ui::estChargee(sanitaire::kInterventions));
  EXPECT_EQ(lireCompteur(compteurs::Ordo), 0) << "no line copied";
}

// The disk is full while the sheet opens: the line a run left in the provisional file ("Ancienne
// ligne", a long withdrawal) cannot be discarded and stays there, counted. The save copies only the
// line the sheet lists, and the reminder, the treatment days and the withdrawal days are that
// line's.
TEST_F(SaisieIntervention, ALineLeftByAnEarlierRunThatCouldNotBeDiscardedIsNeitherCopiedNorPlanned) {
  const int a = animal("FR1");
  const std::string etatA = test::enregistrement("\\Identite\\Etat.fic", a, kEtat);
  EXPECT_TRUE(FichierEnregistrements<EnrOrdo>(std::string(compteurs::ProvOrdo.fichier))
                  .ecrire(1, ordo({"Ancienne ligne", V, V, "20/04/2010", "30", "40", "60"})));
  EXPECT_TRUE(ecrireCompteur(compteurs::ProvOrdo, 1));
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}});
  essai::remplirDisqueALEcriture(1);
  Sanitaire_Interventions* f = fiche();
  essai::echouerALEcriture(0);
  ASSERT_TRUE(f);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(textesAffiches()[0].contains("CourProvOrdo.fic")) << textesAffiches()[0].toStdString();
  ASSERT_EQ(lireCompteur(compteurs::ProvOrdo), 1);
  messages().journal.clear();

  const int l = ligne(f, {"Terramycine", "05/03/2010", "08/03/2010", "01/04/2010", "10", "12", "4"});
  ASSERT_EQ(l, 2);
  EXPECT_EQ(f->grille()->lignes(), 2);
  const std::string prov = octets(std::string(compteurs::ProvOrdo.fichier));
  remplir(f, "05032010", "Piétin", "ORD-12");
  enregistrer(f);
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
  EXPECT_FALSE(ui::estChargee(sanitaire::kInterventions));

  const Medic m{1, a, 7, 1, "FR1", "Rosette", "0001 Brebis", "05/03/2010", "Dr Martin", "Piétin", "ORD-12", "45.50",
                "Coproscopie", "Boiterie", "05/03/2010", "08/03/2010", "Oui", "10", "12", "4"};
  EXPECT_EQ(octets("\\Sanitaire\\Medic.fic"), m.str());
  EXPECT_EQ(octets(std::string(compteurs::Ordo.fichier)),
            test::Octets().e(1).t("ORD-12", 20).str() + prov.substr(static_cast<std::size_t>(kOrdo) + 22, kOrdo - 22));
  std::string agenda = entree(1, "01/04/2010", 1, "Rappel", "FR1 07", "0001 Brebis", "Boiterie");
  int n = 2;
  for (const char* d : {"05/03/2010", "06/03/2010", "07/03/2010"})
    agenda += entree(n++, d, 1, "Traitement", "FR1 07", "0001 Brebis", "Boiterie");
  for (int jour = 9; jour <= 18; ++jour)
    agenda += entree(n++, (jour < 10 ? "0" : "") + std::to_string(jour) + "/03/2010", 1, "Rémanence", "FR1 07",
                     "0001 Brebis", "Boiterie");
  EXPECT_EQ(octets("\\Agendas\\Agenda.fic"), agenda);
  std::string attendu = etatA;
  attendu.replace(82, 60, test::Octets().t("Piétin", 40).t("05/03/2010", 10).t("18/03/2010", 10).str());
  EXPECT_EQ(test::enregistrement("\\Identite\\Etat.fic", a, kEtat), attendu);
  EXPECT_EQ(lireCompteur(compteurs::Ordo), 1);
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 14);
  EXPECT_EQ(lireCompteur(compteurs::ProvOrdo), 0);
}

TEST_F(SaisieIntervention, ClosingDiscardsTheLinesAndLeavesThePrescriptionSheetOpen) {
  animal("FR1");
  ui::enregistrerFenetre(sanitaire::kPrescriptions, [] { return new ui::Feuille; });
  const std::shared_ptr<void> oubli(nullptr, [](void*) { ui::retirerFenetre(sanitaire::kPrescriptions); });
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}});
  Sanitaire_Interventions* f = fiche();
  ASSERT_TRUE(f);
  test::cliquer(f, "Command0");
  QWidget* p = ui::fenetre(sanitaire::kPrescriptions);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->pos(), QPoint(ui::twipsEnPixels(2000), ui::twipsEnPixels(500)));
  ligne(f, {"Terramycine", V, V, V, "", "", ""});
  f->close();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(sanitaire::kInterventions));
  EXPECT_TRUE(ui::estChargee(sanitaire::kPrescriptions));
  EXPECT_EQ(lireCompteur(compteurs::ProvOrdo), 0);
  EXPECT_FALSE(existe(compteurs::ProvOrdo.fichier));
}

TEST_F(SaisieIntervention, OneEntrySheetAtATime) {
  animal("FR1");
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}});
  Sanitaire_Interventions* f = fiche();
  ASSERT_TRUE(f);
  ligne(f, {"Terramycine", V, V, V, "", "", ""});
  const std::string avant = donnees();
  EXPECT_FALSE(ui::OuvrirFenetre(sanitaire::kReproInterventions));
  ASSERT_EQ(textesAffiches(), QStringList{"Une intervention est déjà en cours de saisie"});
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
  EXPECT_FALSE(ui::estChargee(sanitaire::kReproInterventions));
  EXPECT_TRUE(ui::estChargee(sanitaire::kInterventions));
  EXPECT_EQ(donnees(), avant) << "the open sheet keeps its provisional line";
  EXPECT_EQ(f->grille()->texte(1, 1), "Terramycine");
}

TEST_F(SaisieIntervention, RowsWithoutAnAnimalAreSkipped) {
  const int a = animal("FR1");
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}, {"", "", "", "", ""}, {"0", "X", "", "", ""}});
  Sanitaire_Interventions* f = fiche();
  ASSERT_TRUE(f);
  ligne(f, {"Terramycine", V, "08/03/2010", V, "1", "", ""});
  remplir(f, "05032010", "Piétin", "O1");
  enregistrer(f);
  EXPECT_FALSE(ui::estChargee(sanitaire::kInterventions));
  EXPECT_EQ(lireCompteur(compteurs::Medic), 1);
  EXPECT_EQ(lireCompteur(compteurs::Ordo), 1);
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 1);
  EXPECT_EQ(FichierEnregistrements<EnrMedic>("\\Sanitaire\\Medic.fic").lire(1).NumAnimal, a);

  // No animal left: refused.
  selection({{"", "", "", "", ""}});
  sanitaire_->grille2()->setTexte(1, 0, "1");  // the sheet opens from an animal in row 1 ...
  f = fiche();
  ASSERT_TRUE(f);
  sanitaire_->grille2()->setTexte(1, 0, "");   // ... which the breeder takes out meanwhile
  remplir(f, "05032010", "Piétin", "");
  const std::string avant = donnees();
  enregistrer(f);
  EXPECT_EQ(textesAffiches().back(), "Veuillez compléter la fiche (Animaux)");
  EXPECT_EQ(donnees(), avant);
  EXPECT_TRUE(ui::estChargee(sanitaire::kInterventions));
}

TEST_F(SaisieIntervention, AFullAgendaRefusesTheSaveWithNothingWritten) {
  animal("FR1");
  EXPECT_TRUE(ecrireCompteur(compteurs::Agenda, 32760));
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}});
  Sanitaire_Interventions* f = fiche();
  ASSERT_TRUE(f);
  ligne(f, {"Terramycine", V, "08/03/2010", V, "8", "", ""});
  remplir(f, "05032010", "Piétin", "O1");
  const std::string avant = donnees();
  enregistrer(f);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(textesAffiches()[0].contains("Agenda.fic")) << textesAffiches()[0].toStdString();
  EXPECT_EQ(donnees(), avant);
  EXPECT_TRUE(ui::estChargee(sanitaire::kInterventions));
  EXPECT_EQ(f->grille()->texte(1, 1), "Terramycine");
}

TEST_F(SaisieIntervention, EveryRefusalLeavesTheFilesAsTheyWere) {
  animal("FR1");
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}});
  Sanitaire_Interventions* f = fiche();
  ASSERT_TRUE(f);
  ligne(f, {"Terramycine", "05/03/2010", V, V, "", "", ""});
  const std::string avant = donnees();
  // Affection first, even with the prescription number missing too.
  remplir(f, "05032010", "   ", "");
  enregistrer(f);
  remplir(f, "05032010", "Piétin", "");
  enregistrer(f);
  remplir(f, "", "Piétin", "O1");
  enregistrer(f);
  EXPECT_EQ(textesAffiches(), (QStringList{"Veuillez compléter la fiche (Affection - Intervention)",
                                           "Veuillez compléter la fiche (N° Ordonnance)",
                                           "Veuillez compléter la fiche (Date)"}));
  for (const auto& m : messages().journal) {
    EXPECT_EQ(m.icone, ui::Icone::Critique);
    EXPECT_TRUE(m.titre.isEmpty());
  }
  EXPECT_EQ(donnees(), avant);
  EXPECT_EQ(f->grille()->lignes(), 2);
  EXPECT_TRUE(ui::estChargee(sanitaire::kInterventions));
}

// The date is not checked by the save: an impossible date (emptied by the box, with its beeps) or none
// is stored as the empty box's text, unless a line needs the date (a treatment start or end is
// weighed against it, a milk withdrawal counts its days from it): then the save is refused with the
// date message, the focus in the box, nothing written.
TEST_F(SaisieIntervention, AnEmptyDateIsSavedUnlessALineNeedsIt) {
  const int a = animal("FR1");
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}});
  struct Cas {
    const char* nom;
    std::vector<Ligne> lignes;
    bool refusee;
  };
  const Cas cas[] = {
      {"no line", {}, false},
      {"a reminder only", {{"Vétalgine", V, V, "01/04/2010", "", "3", ""}}, false},
      {"a treatment start", {{"Terramycine", "05/03/2010", V, V, "", "", ""}}, true},
      {"a treatment end", {{"Terramycine", V, "08/03/2010", V, "", "", ""}}, true},
      {"a milk withdrawal", {{"Terramycine", V, V, V, "2", "", ""}}, true},
  };
  for (const Cas& c : cas) {
    for (const char* tape : {"31022025", "00000000", ""}) {
      SCOPED_TRACE(std::string(c.nom) + " " + tape);
      Sanitaire_Interventions* f = fiche();
      ASSERT_TRUE(f);
      test::activer(f);
      for (const Ligne& l : c.lignes) ligne(f, l);
      remplir(f, tape, "Piétin", c.lignes.empty() ? "" : "O1");
      auto* date = test::controle(f, "MaskEdBoxDate_0");
      EXPECT_EQ(test::texteBoite(date), "__/__/____");
      const std::string avant = donnees();
      const std::string agenda = octets("\\Agendas\\Agenda.fic"), etat = octets("\\Identite\\Etat.fic");
      const int n = lireCompteur(compteurs::Medic) + 1;
      messages().journal.clear();
      enregistrer(f);
      if (c.refusee) {
        EXPECT_EQ(textesAffiches(), QStringList{sanitaire::kMessageCompleterDate});
        EXPECT_EQ(messages().journal.front().icone, ui::Icone::Critique);
        EXPECT_EQ(QApplication::focusWidget(), date);
        EXPECT_TRUE(ui::estChargee(sanitaire::kInterventions));
        EXPECT_EQ(donnees(), avant);
        ui::decharger(sanitaire::kInterventions);
        continue;
      }
      EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
      EXPECT_FALSE(ui::estChargee(sanitaire::kInterventions));
      const bool rappel = !c.lignes.empty();
      const Medic m{n, a, 7, 1, "FR1", "Rosette", "0001 Brebis", V, "Dr Martin", "Piétin", rappel ? "O1" : "", "45.50",
                    "Coproscopie", "Boiterie", V, V, rappel ? "Oui" : "Non", "", rappel ? "3" : "", ""};
      EXPECT_EQ(test::enregistrement("\\Sanitaire\\Medic.fic", n, kMedic), m.str());
      EXPECT_EQ(lireCompteur(compteurs::Medic), n);
      // The reminder keeps its own date; nothing else reaches the agenda, no health state changes.
      const int entrees = lireCompteur(compteurs::Agenda);
      const std::string rdv = entree(entrees, "01/04/2010", n, "Rappel", "FR1 07", "0001 Brebis", "Boiterie");
      EXPECT_EQ(octets("\\Agendas\\Agenda.fic"), rappel ? agenda + rdv : agenda);
      EXPECT_EQ(octets("\\Identite\\Etat.fic"), etat);
    }
  }
}

TEST_F(SaisieIntervention, AFailedWriteStopsTheSaveAndSaysTheEarlierWritesStay) {
  animal("FR1");
  animal("FR2");
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}, {"2", "FR2", "", "Blanchette", "0002 Agnelles"}});
  Sanitaire_Interventions* f = fiche();
  ASSERT_TRUE(f);
  ligne(f, {"Terramycine", V, V, V, "", "", ""});
  remplir(f, "05032010", "Piétin", "O1");
  essai::echouerALEcriture(3);  // the second animal's line copy
  enregistrer(f);
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 1u);
  const QString m = textesAffiches()[0];
  EXPECT_TRUE(m.contains("OrdoMedic.fic")) << m.toStdString();
  EXPECT_TRUE(m.contains("restent")) << m.toStdString();
  EXPECT_TRUE(ui::estChargee(sanitaire::kInterventions));
  EXPECT_EQ(lireCompteur(compteurs::Medic), 0);
  EXPECT_TRUE(m.contains("un nouveau clic sur « Enregistrer » la complète")) << m.toStdString();
  // The next click completes the same intervention: the first animal's record is written again at
  // its number, not a second time.
  enregistrer(f);
  EXPECT_FALSE(ui::estChargee(sanitaire::kInterventions));
  EXPECT_EQ(lireCompteur(compteurs::Medic), 2);
  EXPECT_EQ(lireCompteur(compteurs::Ordo), 2);
}

// A power cut before any write of an intervention on two animals (line copies, records, agenda
// entries, health states, counts): at the next start the folder is as before the save or as after it.
TEST_F(SaisieIntervention, APowerCutBeforeAnyWriteOfTheInterventionLeavesTheFolderAsBeforeItOrAfterIt) {
  Sanitaire_Interventions* f = nullptr;
  const test::BilanCoupures bilan = test::couperChaqueEcriture(
      [&] {
        animal("FR1");
        animal("FR2");
        test::ajouterEntreeAgenda("01/01/2010", "Divers", "Foire");
        sanitaire_ = nullptr;
        selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}, {"2", "FR2", "", "Blanchette", "0002 Agnelles"}});
        f = fiche();
        ASSERT_TRUE(f);
        ligne(f, {"Terramycine", "05/03/2010", "08/03/2010", "01/04/2010", "5", "10", "4"});
        ligne(f, {"Vétalgine", "04/03/2010", "06/03/2010", V, "2", "12", "4"});
        remplir(f, "05032010", "Piétin", "ORD-12");
      },
      [&] { enregistrer(f); },
      [&] {
        test::traiterEvenements();
        ui::dechargerTout();
        sanitaire_ = nullptr;
      });
  EXPECT_EQ(bilan.ecritures, 29);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

// The disk fills up at each write of a save in turn (two animals, two lines with a reminder,
// treatment days and a withdrawal: line copies, records, agenda entries, health states, counts),
// then there is room again and the user clicks "Enregistrer" once more: the files then hold exactly
// what one sound save writes, whatever write failed.
TEST_F(SaisieIntervention, AFailureAtEachWriteThenARetryWritesTheInterventionOnce) {
  const auto saisir = [&]() -> Sanitaire_Interventions* {
    animal("FR1");
    animal("FR2");
    test::ajouterEntreeAgenda("01/01/2010", "Divers", "Foire");
    sanitaire_ = nullptr;
    selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}, {"2", "FR2", "", "Blanchette", "0002 Agnelles"}});
    Sanitaire_Interventions* f = fiche();
    if (!f) return nullptr;
    ligne(f, {"Terramycine", "05/03/2010", "08/03/2010", "01/04/2010", "5", "10", "4"});
    ligne(f, {"Vétalgine", "04/03/2010", "06/03/2010", V, "2", "12", "4"});
    remplir(f, "05032010", "Piétin", "ORD-12");
    return f;
  };
  std::string sain;
  int ecritures = 0;
  {
    test::DossierTemporaire dossier;
    ASSERT_TRUE(preparerDonnees());
    Sanitaire_Interventions* f = saisir();
    ASSERT_TRUE(f);
    essai::echouerALEcriture(0);
    enregistrer(f);
    ecritures = essai::ecrituresComptees();
    ASSERT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
    ASSERT_FALSE(ui::estChargee(sanitaire::kInterventions));
    sain = donnees();
    EXPECT_EQ(lireCompteur(compteurs::Medic), 2);
    EXPECT_EQ(lireCompteur(compteurs::Ordo), 4);
    EXPECT_EQ(lireCompteur(compteurs::Agenda), 17);
    ui::dechargerTout();
  }
  // Per animal: two line copies, its record, eight agenda entries, its state; then four counts;
  // then the sheet's closing work, which sets the provisional count to 0 once more.
  EXPECT_EQ(ecritures, 29);

  for (int k = 1; k < ecritures; ++k) {
    SCOPED_TRACE("write " + std::to_string(k) + " fails");
    test::DossierTemporaire dossier;
    ASSERT_TRUE(preparerDonnees());
    Sanitaire_Interventions* f = saisir();
    ASSERT_TRUE(f);
    messages().journal.clear();
    essai::echouerALEcriture(k);
    enregistrer(f);
    essai::echouerALEcriture(0);
    ASSERT_EQ(messages().journal.size(), 1u);
    const QString m = textesAffiches().front();
    EXPECT_TRUE(m.startsWith("Écriture impossible dans le fichier ")) << m.toStdString();
    EXPECT_EQ(m.contains("un nouveau clic sur « Enregistrer » la complète"), k > 1) << m.toStdString();
    ASSERT_TRUE(ui::estChargee(sanitaire::kInterventions));
    EXPECT_TRUE(test::controle(f, "Command1")->isEnabled());

    messages().journal.clear();
    enregistrer(f);
    EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
    EXPECT_FALSE(ui::estChargee(sanitaire::kInterventions));
    EXPECT_EQ(donnees(), sain);
    ui::dechargerTout();
  }
}

// An animal taken out of the health window's grid between the failed click and the next: the
// record the first click wrote for it is marked deleted, and its line copies and agenda entries
// too; the other animal's are written once.
TEST_F(SaisieIntervention, ARetryWithAnAnimalFewerMarksWhatTheFirstClickWroteForItDeleted) {
  animal("FR1");
  animal("FR2");
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}, {"2", "FR2", "", "Blanchette", "0002 Agnelles"}});
  Sanitaire_Interventions* f = fiche();
  ASSERT_TRUE(f);
  ligne(f, {"Terramycine", "05/03/2010", "06/03/2010", V, "", "", ""});
  remplir(f, "05032010", "Piétin", "O1");
  // Line copy, record, one treatment day for each animal, then the counts: the Medic count fails.
  essai::echouerALEcriture(7);
  enregistrer(f);
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(textesAffiches()[0].contains("CourMedic.fic")) << textesAffiches()[0].toStdString();
  messages().journal.clear();
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}});
  enregistrer(f);
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
  EXPECT_FALSE(ui::estChargee(sanitaire::kInterventions));
  const FichierEnregistrements<EnrMedic> medic{"\\Sanitaire\\Medic.fic"};
  EXPECT_EQ(medic.lire(1).NumNational, "FR1");
  EXPECT_TRUE(estSupprime(medic.lire(2).NumNational));
  const FichierEnregistrements<EnrOrdo> lignes{std::string(compteurs::Ordo.fichier)};
  EXPECT_EQ(rogner(lignes.lire(1).NumOrdonnance), "O1");
  EXPECT_TRUE(estSupprime(lignes.lire(2).NumOrdonnance));
  const FichierEnregistrements<EnrAgenda> agenda{std::string(compteurs::Agenda.fichier)};
  EXPECT_EQ(rogner(agenda.lire(1).Genre), "Sanitaire");
  EXPECT_TRUE(estSupprime(agenda.lire(2).Genre));
  EXPECT_EQ(lireCompteur(compteurs::Medic), 1);
  EXPECT_EQ(lireCompteur(compteurs::Ordo), 1);
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 1);
}

TEST_F(SaisieIntervention, TheKindOptionsTheirListsAndThePlusButtons) {
  animal("FR1");
  selection({{"1", "FR1", "07", "Rosette", "0001 Brebis"}});
  Sanitaire_Interventions* f = fiche();
  ASSERT_TRUE(f);
  auto* objets = test::controle<QComboBox>(f, "Combo1_1");
  auto* label = test::controle<QLabel>(f, "Label1");
  EXPECT_EQ(label->text(), " Affection - Intervention");
  EXPECT_EQ(objets->count(), static_cast<int>(lireListe(chemins::Affections).size()));

  test::controle<QRadioButton>(f, "Option1")->click();
  EXPECT_EQ(label->text(), " Prophylaxies, Vaccinations");
  EXPECT_EQ(objets->count(), static_cast<int>(lireListe(chemins::Prophylaxie).size()));
  // "Reproduction" changes neither the label nor the list, and its "+" opens nothing.
  test::controle<QRadioButton>(f, "Option3")->click();
  EXPECT_EQ(label->text(), " Prophylaxies, Vaccinations");
  EXPECT_EQ(objets->count(), static_cast<int>(lireListe(chemins::Prophylaxie).size()));
  const QStringList chargees = ui::fenetresChargees();
  test::cliquer(f, "CommandPlus_1");
  EXPECT_EQ(ui::fenetresChargees(), chargees);
  test::controle<QRadioButton>(f, "Option2")->click();
  EXPECT_EQ(label->text(), " Affection -Intervention");
  test::cliquer(f, "CommandPlus_1");
  EXPECT_TRUE(ui::estChargee("PropSanitAffections"));
  EXPECT_EQ(partage::FormAppelante, "PropSanitAffections");
  ui::decharger("PropSanitAffections");

  // A health contact added with "+" is listed as soon as the sheet is active again.
  test::cliquer(f, "CommandPlus_0");
  EXPECT_TRUE(ui::estChargee("PropTiersSanit"));
  EXPECT_EQ(partage::FormAppelante, "PropTiersSanit");
  ui::decharger("PropTiersSanit");
  test::ajouterCarte(compteurs::TiersSanit, "Dr Durand");
  test::activer(f);
  test::traiterEvenements();
  auto* intervenants = test::controle<QComboBox>(f, "Combo1_0");
  EXPECT_GE(intervenants->findText("Dr Durand"), 0);
  EXPECT_EQ(partage::FormAppelante, "");

  // "Reproduction" is saved as kind 2.
  test::controle<QRadioButton>(f, "Option3")->click();
  remplir(f, "05032010", "Piétin", "");
  enregistrer(f);
  EXPECT_EQ(FichierEnregistrements<EnrMedic>("\\Sanitaire\\Medic.fic").lire(1).TypeInter, 2);
}

// --- The reproduction sheet -----------------------------------------------------------------------

class SaisieInterventionRepro : public SaisieIntervention {
 protected:
  // The females into the reproduction window's grid, the event sheet opened for the first, its type
  // chosen and "Enregistrer avec Intervention sanitaire" clicked.
  // The females into the reproduction window's grid and the event sheet opened for the first.
  QWidget* saisie(const std::vector<int>& femelles) {
    repro_ = qobject_cast<repro::Repro*>(ui::afficher("Repro"));
    EXPECT_TRUE(repro_);
    test::traiterEvenements();
    ui::Grille* g = repro_->grille2();
    g->setLignes(static_cast<int>(femelles.size()) + 1);
    for (std::size_t i = 0; i < femelles.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      const EnrIdentite id = FichierEnregistrements<EnrIdentite>("\\Identite\\Identites.fic").lire(femelles[i]);
      g->setTexte(r, 0, QString::number(femelles[i]));
      g->setTexte(r, 2, q(rogner(id.NumNational)));
      g->setTexte(r, 3, QStringLiteral("03"));
      g->setTexte(r, 4, QStringLiteral("Ordre %1").arg(r));
      g->setTexte(r, 5, QStringLiteral("0001 Brebis"));
    }
    g->setLigne(1);
    g->setLigneSel(1);
    repro_->OuvrirSaisieRepro();
    test::traiterEvenements();
    QWidget* s = ui::fenetre("Repro_Saisie");
    EXPECT_TRUE(s);
    return s;
  }

  // The same, the event's type chosen and "Enregistrer avec Intervention sanitaire" clicked.
  sanitaire::Repro_Interventions* evenement(const std::vector<int>& femelles, int type) {
    QWidget* s = saisie(femelles);
    if (!s) return nullptr;
    test::controle<QRadioButton>(s, QStringLiteral("Option1_%1").arg(type))->click();
    test::cliquer(s, "Command1_1");
    test::traiterEvenements();
    return qobject_cast<sanitaire::Repro_Interventions*>(ui::fenetre(sanitaire::kReproInterventions));
  }

  // The events the reproduction window lists in Grid1.
  int evenementsListes() const {
    int n = 0;
    for (int r = 1; r < repro_->grille1()->lignes(); ++r)
      if (!repro_->grille1()->texte(r, 0).trimmed().isEmpty()) ++n;
    return n;
  }

  repro::Repro* repro_ = nullptr;
};

TEST_F(SaisieInterventionRepro, TheEventsSecondButtonRecordsTheInterventionForItsFemalesAndLinksTheEvent) {
  const int a = animal("FR1");
  const int b = animal("FR2");
  sanitaire::Repro_Interventions* f = evenement({a, b}, 7);
  ASSERT_TRUE(f) << textesAffiches().join("|").toStdString();
  const std::string etats = octets("\\Identite\\Etat.fic");
  EXPECT_FALSE(ui::estChargee("Repro_Saisie")) << "the event sheet closes";
  EXPECT_EQ(partage::AvecInterventionSanitaire, -1);
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Reproduction_Interventions" + partage::SuffixeTitre);
  EXPECT_EQ(test::texteBoite(test::controle(f, "Combo1_1")), "Avortement");
  ASSERT_EQ(f->femelles().size(), 2u);
  EXPECT_EQ(f->femelles()[1].numNational, "FR2");
  const int evenements = lireCompteur(compteurs::Repro);
  ASSERT_EQ(evenements, 2);
  const std::string repro = octets(std::string(compteurs::Repro.fichier));
  const std::string agenda = octets("\\Agendas\\Agenda.fic") + octets("\\Agendas\\CourAgenda.fic");
  const int listesAvant = evenementsListes();

  // The reproduction window's grid of females emptied while the sheet is open: the females stay.
  repro_->grille2()->setLignes(1);
  repro_->grille2()->setLignes(2);
  ligne(f, {"Ocytocine", "14/03/2010", "16/03/2010", V, "3", "2", "6"});
  ligne(f, {"Pénicilline", V, "20/03/2010", "01/04/2010", "7", "1", "4"});
  EXPECT_EQ(f->grille()->largeurColonne(7), 600);
  test::saisir(test::controle(f, "MaskEdBoxDate_0"), "15032010");
  test::controle<QLineEdit>(f, "Text_0")->setText("R-1");
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
  EXPECT_FALSE(ui::estChargee(sanitaire::kReproInterventions));

  // Kind 2, the greatest values, for each female.
  for (int n = 1; n <= 2; ++n) {
    const EnrMedic m = FichierEnregistrements<EnrMedic>("\\Sanitaire\\Medic.fic").lire(n);
    EXPECT_EQ(m.TypeInter, 2);
    EXPECT_EQ(m.NumAnimal, n == 1 ? a : b);
    EXPECT_EQ(rogner(m.Nom), n == 1 ? "Ordre 1" : "Ordre 2");
    EXPECT_EQ(m.Bande, 3);
    EXPECT_EQ(rogner(m.Objet), "Avortement");
    EXPECT_EQ(rogner(m.DebutTraitement), "14/03/2010");
    EXPECT_EQ(rogner(m.FinTraitement), "20/03/2010");
    EXPECT_EQ(rogner(m.Rappel), "Oui");
    EXPECT_EQ(rogner(m.RemanenceLait), "7");
    EXPECT_EQ(rogner(m.RemanenceViande), "2");
    EXPECT_EQ(rogner(m.TraitesEliminees), "6");
  }
  EXPECT_EQ(lireCompteur(compteurs::Ordo), 4);
  // The link: only NumMedic and NumOrdo of the last event.
  std::string attendu = repro;
  attendu.replace(static_cast<std::size_t>(652 + 544), 4, test::Octets().e(2).e(4).str());
  EXPECT_EQ(octets(std::string(compteurs::Repro.fichier)), attendu);
  EXPECT_EQ(partage::AvecInterventionSanitaire, 0);
  // No agenda entry and no health state.
  EXPECT_EQ(octets("\\Agendas\\Agenda.fic") + octets("\\Agendas\\CourAgenda.fic"), agenda);
  EXPECT_EQ(octets("\\Identite\\Etat.fic"), etats);
  // The reload the event save left to the sheet.
  EXPECT_EQ(listesAvant, 0);
  EXPECT_EQ(evenementsListes(), 2);
}

TEST_F(SaisieInterventionRepro, NoLinkWithoutTheFlagAndNothingWithoutAFemale) {
  const int a = animal("FR1");
  sanitaire::Repro_Interventions* f = evenement({a}, 5);
  ASSERT_TRUE(f) << textesAffiches().join("|").toStdString();
  EXPECT_EQ(test::texteBoite(test::controle(f, "Combo1_1")), "") << "no preset for this event";
  const std::string repro = octets(std::string(compteurs::Repro.fichier));
  // Another event saved without intervention meanwhile.
  partage::AvecInterventionSanitaire = 0;
  test::controle<QComboBox>(f, "Combo1_1")->setEditText("Métrite");
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(sanitaire::kReproInterventions));
  EXPECT_EQ(lireCompteur(compteurs::Medic), 1);
  EXPECT_EQ(octets(std::string(compteurs::Repro.fichier)), repro);

  // A sheet with no female refuses its save: no record, no link.
  partage::AvecInterventionSanitaire = -1;
  auto* g = ui::charger<sanitaire::Repro_Interventions>(sanitaire::kReproInterventions);
  ASSERT_TRUE(g);
  EXPECT_TRUE(g->femelles().empty());
  test::controle<QComboBox>(g, "Combo1_1")->setEditText("Métrite");
  const std::string avant = donnees();
  test::cliquer(g, "Command1");
  EXPECT_EQ(textesAffiches().back(), "Veuillez compléter la fiche (Animaux)");
  EXPECT_EQ(donnees(), avant);
}

// The reproduction sheet plans no withdrawal day: only a line's treatment start or end needs the
// intervention date. A milk withdrawal without them is saved with the empty box's text.
TEST_F(SaisieInterventionRepro, AnEmptyDateIsRefusedOnlyForALinesTreatmentDates) {
  const int a = animal("FR1");
  for (const bool dateeParLaLigne : {true, false}) {
    SCOPED_TRACE(dateeParLaLigne ? "a treatment start" : "a milk withdrawal only");
    sanitaire::Repro_Interventions* f = evenement({a}, 7);
    ASSERT_TRUE(f) << textesAffiches().join("|").toStdString();
    test::activer(f);
    ligne(f, {"Ocytocine", dateeParLaLigne ? "14/03/2010" : V, V, V, "3", "2", "6"});
    auto* date = test::controle(f, "MaskEdBoxDate_0");
    test::saisir(date, "");
    test::controle<QLineEdit>(f, "Text_0")->setText("R-1");
    const std::string avant = donnees();
    const std::string agenda = octets("\\Agendas\\Agenda.fic") + octets("\\Agendas\\CourAgenda.fic");
    const std::string etats = octets("\\Identite\\Etat.fic");
    const int n = lireCompteur(compteurs::Medic) + 1;
    messages().journal.clear();
    test::cliquer(f, "Command1");
    test::traiterEvenements();
    if (dateeParLaLigne) {
      EXPECT_EQ(textesAffiches(), QStringList{sanitaire::kMessageCompleterDate});
      EXPECT_EQ(QApplication::focusWidget(), date);
      EXPECT_EQ(donnees(), avant);
      f->close();
      test::traiterEvenements();
      continue;
    }
    EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
    EXPECT_FALSE(ui::estChargee(sanitaire::kReproInterventions));
    const std::string record = test::enregistrement("\\Sanitaire\\Medic.fic", n, kMedic);
    const EnrMedic m = FichierEnregistrements<EnrMedic>("\\Sanitaire\\Medic.fic").lire(n);
    EXPECT_EQ(record.substr(static_cast<std::size_t>(test::position<EnrMedic>("DateInter")), 10), V);
    EXPECT_EQ(m.TypeInter, 2);
    EXPECT_EQ(rogner(m.NumOrdonnance), "R-1");
    EXPECT_EQ(m.DebutTraitement, V);
    EXPECT_EQ(m.FinTraitement, V);
    EXPECT_EQ(rogner(m.Rappel), "Non");
    EXPECT_EQ(rogner(m.RemanenceLait), "3");
    // No agenda entry and no health state.
    EXPECT_EQ(octets("\\Agendas\\Agenda.fic") + octets("\\Agendas\\CourAgenda.fic"), agenda);
    EXPECT_EQ(octets("\\Identite\\Etat.fic"), etats);
  }
}

TEST_F(SaisieInterventionRepro, TheCloseBoxDiscardsTheLinesAndReloadsTheReproductionWindow) {
  const int a = animal("FR1");
  sanitaire::Repro_Interventions* f = evenement({a}, 8);
  ASSERT_TRUE(f) << textesAffiches().join("|").toStdString();
  EXPECT_EQ(test::texteBoite(test::controle(f, "Combo1_1")), "Sevrage");
  ligne(f, {"Ocytocine", V, V, V, "", "", ""});
  const std::string medic = octets("\\Sanitaire\\Medic.fic");
  f->close();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(sanitaire::kReproInterventions));
  EXPECT_EQ(lireCompteur(compteurs::ProvOrdo), 0);
  EXPECT_FALSE(existe(compteurs::ProvOrdo.fichier));
  EXPECT_EQ(octets("\\Sanitaire\\Medic.fic"), medic);
  EXPECT_EQ(evenementsListes(), 1);
}

TEST_F(SaisieInterventionRepro, ALambingTakesTheEventSheetsFemaleAlone) {
  const int a = animal("FR1");
  const int b = animal("FR2");
  QWidget* s = saisie({a, b});
  ASSERT_TRUE(s);
  // "Agnelage" asks to confirm the lambing for the sheet's ewe alone.
  messages().reponses.push_back(true);
  test::controle<QRadioButton>(s, "Option1_9")->click();
  ASSERT_TRUE(ui::estChargee("Repro_Saisie"));
  auto* f = qobject_cast<sanitaire::Repro_Interventions*>(ui::afficher(sanitaire::kReproInterventions));
  ASSERT_TRUE(f);
  EXPECT_EQ(test::texteBoite(test::controle(f, "Combo1_1")), "Agnelage avec intervention");
  ASSERT_EQ(f->femelles().size(), 1u);
  EXPECT_EQ(f->femelles()[0].numNational, "FR1");
  EXPECT_FALSE(ui::estChargee("Repro_Saisie"));
}

}  // namespace essai_interventions
}  // namespace korvel
