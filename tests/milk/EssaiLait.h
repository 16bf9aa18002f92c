#pragma once
// What the tests of the control entry, the lactation sheet and the aptitude sheet share: the milk
// window opened on a small farm, the ewes put into its "Animaux concernés" as the herd list puts
// them, a stand-in of the herd list with its grid, and the expected bytes of the records.
#include <QRadioButton>
#include <array>
#include <string>
#include <vector>

#include "Chemins.h"
#include "Compteur.h"
#include "EnrEtat.h"
#include "EnrLacta.h"
#include "Essai.h"
#include "Ferme.h"
#include "Grille.h"
#include "Lait.h"
#include "LaitSaisie.h"
#include "Modules.h"
#include "OctetsAttendus.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"

namespace korvel::test {

// The milk herd list, which comes with later work: its grid of ewes only.
class ListeTroupeauLait : public ui::Feuille {
 public:
  ListeTroupeauLait() {
    grille = new ui::Grille(this);
    grille->setObjectName(QStringLiteral("Grid1"));
    grille->setColonnes(23);
    grille->setLignes(2);
  }
  ui::Grille* grille;
};

// A ewe's row of "Animaux concernés" (columns 0 to 7), as the herd list copies it.
struct LigneBrebis {
  std::string animal, numNational, travail, nom, age, lot, agnelage, lactation;
};

class EssaiLait : public EssaiFenetres {
 protected:
  EssaiLait() {
    app::enregistrerModules();
    ui::enregistrerFenetre(lait::kListeTroupeau, [] { return new ListeTroupeauLait; });
    partage::DateDuJour = "15/03/2010";
    partage::SuffixeTitre = " - GAEC des Sources";
  }

  // The milk window, loaded and shown.
  static lait::Lait* ouvrirLait() {
    auto* f = ui::charger<lait::Lait>("Lait");
    EXPECT_NE(f, nullptr);
    if (f) f->show();
    return f;
  }

  // The rows of Grid2, from row 1.
  static void poserBrebis(lait::Lait* f, const std::vector<LigneBrebis>& lignes) {
    ui::Grille* g = f->grille2();
    g->setLignes(static_cast<int>(lignes.size()) + 1);
    for (int r = 1; r < g->lignes(); ++r)
      for (int c = 0; c < g->colonnes(); ++c) g->setTexte(r, c, QString());
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      const LigneBrebis& l = lignes[i];
      const std::string cellules[8] = {l.animal, l.numNational, l.travail, l.nom, l.age, l.lot, l.agnelage, l.lactation};
      for (int c = 0; c < 8; ++c) g->setTexte(static_cast<int>(i) + 1, c, QString::fromStdString(cellules[c]));
    }
  }

  // An entry mode clicked with the selection on row `ligne`: the control entry it opens.
  static lait::LaitSaisie* choisirMode(lait::Lait* f, int mode, int ligne = 1) {
    f->grille2()->setLigne(ligne);
    test::controle<QRadioButton>(f, QStringLiteral("Option1_%1").arg(mode))->click();
    traiterEvenements();
    return qobject_cast<lait::LaitSaisie*>(ui::fenetre(lait::kSaisie));
  }

  // A ewe with her animal records: identity (birth date) and state (health state and its start).
  static int ajouterBrebis(const std::string& numNational, const std::string& naissance,
                           const std::string& sanitaire = "", const std::string& debutSanitaire = "") {
    Animal a = brebisVierge(numNational);
    a.identite.DateNaissance = naissance;
    const int n = ajouterAnimal(a);
    EnrEtat e = EnrEtat::disposition().vierge();
    e.NumNational = numNational;
    e.Sanitaire = sanitaire;
    e.DebutSanitaire = debutSanitaire;
    ecrireEtat(n, e);
    return n;
  }

  // A lactation of rank `rang` opened on `agnelage`, at control `controle` of `date`.
  static int ajouterLactationBrebis(const std::string& num, int rang, int controle, const std::string& date,
                                    const std::string& agnelage, const std::string& cumul) {
    EnrLacta l = EnrLacta::disposition().vierge();
    l.NumNational = num;
    l.NumLactation = static_cast<std::int16_t>(rang);
    l.NumControle = static_cast<std::int16_t>(controle);
    l.DateControle = l.DateControleBis = date;
    l.DateAgnelage = agnelage;
    l.DateTarissement = "10/08/2010";
    l.Cumul = cumul;
    l.Reserve1 = "réservé";
    return ajouterLactation(l);
  }
};

// The bytes of a lactation record as ajouterLactationBrebis writes it, with the control fields given.
inline std::string octetsLactationBrebis(int n, const std::string& num, int rang, int controle, const std::string& date,
                                         const std::string& agnelage, const std::string& cumul) {
  return Octets()
      .e(n).t(num, 20).e(rang).e(controle).t(date, 10).t(agnelage, 10).t(date, 10).t("10/08/2010", 10)
      .t(cumul, 10).t("réservé", 10).str();
}

// An expected milk control record.
struct ControleAttendu {
  int n = 0;
  std::string num;
  int travail = 0;
  std::string nom, age, lot;
  int nbAnimaux = 0;
  std::string agnelage;
  int lactation = 0;
  std::string du, au;
  int duree = 0, numControle = 0;
  std::string reference, controleur;
  std::array<int, 5> troupeau{};
  std::string qte, cumul, prodJour;
  std::array<std::string, 7> labo;
  std::string sanitaire, observation;
};

// Its 716 bytes, field by field.
inline std::string octetsControle(const ControleAttendu& c) {
  Octets o;
  o.e(c.n).t(c.num, 20).e(c.travail).t(c.nom, 20).t(c.age, 10).t(c.lot, 40).e(c.nbAnimaux).t(c.agnelage, 10)
      .e(c.lactation).t(c.du, 10).t(c.au, 10).e(c.duree).e(c.numControle).t(c.reference, 10).t(c.controleur, 40);
  for (int v : c.troupeau) o.e(v);
  o.t(c.qte, 10).t(c.cumul, 10).t(c.prodJour, 10);
  for (const std::string& l : c.labo) o.t(l, 10);
  o.t(c.sanitaire, 10).t("", 10).t(c.observation, 300).e(0).e(0).t("", 10).t("", 10).t("", 40).t("", 40);
  return o.str();
}

}  // namespace korvel::test
