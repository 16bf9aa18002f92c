// The list editor built from a description of its own, as a register of another kind of card
// builds it: its columns and boxes, a read-only box whose field a save keeps, its own refusal, and
// the behaviours it overrides after a save and for a deletion.
#include <QLineEdit>
#include <QTest>

#include "EditeurFiches.h"
#include "EssaiBoites.h"
#include "EssaiCarnet.h"
#include "FichesTiers.h"
#include "Grille.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

using references::BoiteFiche;
using references::ChampFiche;
using references::DescriptionEditeurFiches;
using references::EditeurFiches;

const Compteur& kSites = compteurs::ExplBat;

DescriptionEditeurFiches descriptionEssai() {
  DescriptionEditeurFiches d;
  d.nom = QStringLiteral("Essai_Editeur_Sites");
  d.titre = QStringLiteral("Essai - Sites");
  d.liste = kSites;
  d.gauche = 1245;
  d.haut = 6330;
  d.hauteur = 5070;
  d.colonnes = {{QStringLiteral("Site"), 800, &EnrTiers::Libelle},
                {QStringLiteral("Ordre"), 0, &EnrTiers::Reference},
                {QStringLiteral("Bâtiment/Place"), 3000, &EnrTiers::Nom},
                {QStringLiteral("Culture"), 3000, &EnrTiers::Adresse}};
  auto boite = [&d](const char* nom, ChampFiche champ, int gauche, int haut, int longueur) {
    BoiteFiche b;
    b.nom = QString::fromUtf8(nom);
    b.champ = champ;
    b.gauche = gauche;
    b.haut = haut;
    b.largeur = 1000;
    b.longueurMax = longueur;
    d.boites.push_back(b);
  };
  boite("Text_0", &EnrTiers::Libelle, 1440, 3240, 10);
  boite("Text_2", &EnrTiers::Nom, 4320, 3240, 30);
  boite("Text_5", &EnrTiers::Adresse, 1320, 3720, 40);
  d.boites.back().lectureSeule = true;
  d.nomEtiquetteNote.clear();
  d.longueurNote = 0;
  d.messageRefus = QStringLiteral("Veuillez compléter la fiche");
  return d;
}

// A register that keeps its boxes after a new card and keeps the crop of a deleted card.
class RegistreEssai : public EditeurFiches {
 public:
  RegistreEssai() : EditeurFiches(descriptionEssai()) {}
  int nouvelles = 0;

 protected:
  void ficheEnregistree(bool nouvelle, int numero) override {
    if (nouvelle) {
      ++nouvelles;
      return;
    }
    EditeurFiches::ficheEnregistree(nouvelle, numero);
  }
  EnrTiers ficheSupprimee(int numero) const override {
    EnrTiers f = EditeurFiches::ficheSupprimee(numero);
    f.Adresse = lireFicheTiers(description().liste, numero).Adresse;
    return f;
  }
};

class DescriptionPropre : public test::EssaiCarnet {
 protected:
  DescriptionPropre() {
    ui::enregistrerFenetre("Essai_Editeur_Sites", [] { return new RegistreEssai; });
  }
  static QLineEdit* texte(QWidget* e, int k) { return test::controle<QLineEdit>(e, QStringLiteral("Text_%1").arg(k)); }
};

TEST_F(DescriptionPropre, TheEditorFollowsItsDescription) {
  EnrTiers b = test::fiche("FR01", "Bergerie");
  b.Reference = "2";
  b.Adresse = "Luzerne";
  test::poserFiche(kSites, 1, b);
  auto* e = dynamic_cast<RegistreEssai*>(editeur("Essai_Editeur_Sites"));
  ASSERT_TRUE(e);
  ui::Grille* g = e->grille();
  EXPECT_EQ(e->windowTitle(), "Essai - Sites");
  // The design's size; wider when "Enregistrer" had to move clear of the boxes the font in use widened.
  EXPECT_EQ(e->height(), 5070 / 15);
  EXPECT_GE(e->width(), 13350 / 15);
  const QPushButton* enregistrer = e->boutonEnregistrer();
  EXPECT_TRUE(e->rect().contains(QRect(enregistrer->mapTo(e, QPoint(0, 0)), enregistrer->size())));
  EXPECT_EQ(g->colonnes(), 5);
  EXPECT_EQ(test::ligneGrille(g, 0), (QStringList{"", "Site", "Ordre", "Bâtiment/Place", "Culture"}));
  EXPECT_EQ(test::ligneGrille(g, 1), (QStringList{"1", "FR01", "2", "Bergerie", "Luzerne"}));
  EXPECT_EQ(g->largeurColonne(2), 0);
  EXPECT_FALSE(test::controle(e, "Text_1"));
  EXPECT_TRUE(texte(e, 5)->isReadOnly());

  // Its own refusal.
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  EXPECT_EQ(textesAffiches(), QStringList{"Veuillez compléter la fiche"});

  // A new card: the read-only box's field is blank; the override keeps the boxes.
  texte(e, 0)->setText("FR02");
  texte(e, 2)->setText("Tunnel");
  texte(e, 5)->setText("jamais écrit");
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  EXPECT_EQ(e->nouvelles, 1);
  EXPECT_EQ(texte(e, 0)->text(), "FR02");
  const EnrTiers deux = lireFicheTiers(kSites, 2);
  EXPECT_EQ(deux.Nom, "Tunnel");
  EXPECT_EQ(deux.Adresse, "");

  // A modification keeps the read-only field as stored, whatever its box shows.
  test::doubleCliquerCellule(g, 1);
  ASSERT_EQ(texte(e, 5)->text(), "Luzerne");
  texte(e, 2)->setText("Bergerie neuve");
  texte(e, 5)->setText("autre");
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  EnrTiers attendu = b;
  attendu.Numero = 1;
  attendu.Nom = "Bergerie neuve";
  EXPECT_EQ(test::slotFiche(kSites, 1), test::octetsFiche(attendu));
  EXPECT_EQ(test::octets(kSites.chemin), "2\r\n");

  // The override of the deletion keeps the crop.
  test::doubleCliquerCellule(g, 1);
  messages().reponses = {true};
  QTest::keyClick(g, Qt::Key_Delete);
  const EnrTiers supprime = lireFicheTiers(kSites, 1);
  EXPECT_EQ(supprime.Libelle, "@@@");
  EXPECT_EQ(supprime.Nom, "");
  EXPECT_EQ(supprime.Adresse, "Luzerne");
}

}  // namespace
}  // namespace korvel
