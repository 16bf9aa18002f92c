#include "SuppressionEnregistrement.h"

#include "Conversions.h"
#include "Grille.h"
#include "Messages.h"
#include "Texte.h"

namespace korvel::ui {

bool SupprimerEnregistrement(QWidget* fenetre, const Grille& grille, const QString& titre, bool bip, int dernier,
                             const std::function<Resultat(int n)>& effacer) {
  if (bip) ui::bip();
  if (!confirmer(fenetre, QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"), titre, Icone::Exclamation)) return false;
  const int ligne = grille.ligneSel();
  // The record of the row, as the grid keeps it.
  const int n = grille.numero(ligne);
  if (n < 1 || n > dernier) return false;
  if (const Resultat r = effacer(n); !r) {
    erreur(fenetre, q(r.message), titre);
    return false;
  }
  return true;
}

}  // namespace korvel::ui
