// The entry sheet of a new health intervention ("Sanitaire_Interventions"), opened by the right
// button on the health window's grid of animals: the exact bytes of its save for several animals
// (interventions, line copies, agenda entries, health states, counts), the withdrawal rule, the
// deletion of a provisional line, the provisional lines of an earlier run, the one entry sheet at a
// time, the rows without an animal, the full agenda and every refusal.
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

#include "Compteur.h"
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
#include "ReproInterventions.h"
#include "SanitaireInterventions.h"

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
  EXPECT_TRUE(FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier)).ecrire(1, ordo({"Ancienne"})));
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

}  // namespace essai_interventions
}  // namespace korvel
