/*
 * Builds one exit sheet for a whole list of animals and saves the same exit data for them all.
 * Loading copies the list into animaux_, reads each animal's identity record to fill the boxes and
 * count the sexes, then closes the window the list came from. Saving relies on animaux_ and the
 * sheet alone, so it no longer needs that window.
 */
#include "Conversions.h"
#include "IdentSortiesGr.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "Chemins.h"
#include "FichierEnregistrements.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::sorties {

namespace {
const QString kConsultationGroupe = ui::noms::kIdentEntreesEngrCons;
}

Ident_Sorties_Gr::Ident_Sorties_Gr(QWidget* parent) : FicheSortie(Modele::Groupee, parent) {
  setObjectName(ui::noms::kIdentSortiesGr);
}

void Ident_Sorties_Gr::chargement() {
  chargementCommun();
  // The group consultation's list, in its order; an item naming no animal is left out.
  if (QWidget* groupe = ui::fenetre(kConsultationGroupe)) {
    // When the window or its list is not found, animaux_ stays empty and the sheet loads with no
    // animals.
    if (auto* liste = groupe->findChild<QListWidget*>(QStringLiteral("ListIdent"))) {
      for (int i = 0; i < liste->count(); ++i) {
        const QListWidgetItem* item = liste->item(i);
        const int numero = item->data(Qt::UserRole).toInt();
        if (!animalEnregistre(numero)) continue;
        auto* copie = new QListWidgetItem(item->text(), listIdent_);
        copie->setData(Qt::UserRole, numero);
        animaux_.emplace_back(numero, item->text().toStdString());
      }
    }
  }

  // The identity boxes show the last animal of the list; the males and females are counted.
  const FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
  int males = 0, femelles = 0;
  for (const auto& [numero, numNational] : animaux_) {
    const EnrIdentite e = identites.lire(numero);
    gris_[3]->setText(q(completerA(e.Race, 40)));
    gris_[4]->setText(q(completerA(e.DateEntree, 10)));
    combo_[0]->setEditText(q(completerA(e.Categorie, 40)));
    combo_[3]->setEditText(q(completerA(e.Lot, 40)));
    gris_[5]->setText(q(completerA(e.Localisation1, 40)));
    gris_[6]->setText(q(completerA(e.Localisation2, 40)));
    // Anything not starting with M, an empty sex included, counts as female: M, F and an empty one
    // give 1 male, 2 females and a total of 3.
    if (!e.Sexe.empty() && e.Sexe[0] == 'M')
      ++males;
    else
      ++femelles;
    partage::NumAnimalCourant = static_cast<std::int16_t>(numero);
  }
  retenirLot();
  nb_[10]->setText(males ? QString::number(males) : QString());
  nb_[11]->setText(femelles ? QString::number(femelles) : QString());
  nb_[0]->setText(formatDeuxChiffres(males + femelles));
  // Closed last, once the texts and numbers have been copied out of its items.
  ui::decharger(kConsultationGroupe);
}

void Ident_Sorties_Gr::enregistrer() {
  // With no animals there is nothing to write, so the sheet closes without requiring an exit date.
  if (animaux_.empty()) {
    fermer();
    return;
  }
  if (!dateSortieSaisie()) return;
  const Resultat r = enregistrerSortiesGroupees(animaux_, lireSortie());
  if (r) partage::NumAnimalCourant = static_cast<std::int16_t>(animaux_.back().first);
  fermerSiReussi(r);
}

}  // namespace korvel::sorties
