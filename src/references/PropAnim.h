#pragma once
// The animal reference window "PropAnim": a module window whose loading opens nine reference
// editors side by side, each at its own place above it, and names itself in FormAppelante (an
// editor closed while it holds "PropAnim" brings back the editors of its own list). An editor
// item of the menu bar hides the others and brings that one forward, loading (and leaving hidden)
// the ones the user closed; "[Tout afficher]" shows all nine again. Closing it empties
// FormAppelante first, then unloads the nine, each doing its own closing work. It holds no data
// and writes no file.
#include <QStringList>

#include "FenetreModule.h"

namespace korvel::references {

inline const QString kTitrePropAnim = QStringLiteral("Trevane - Korvel - Propositions -  Animaux");

// The nine editors in the order the window opens them (the last one lies in front).
extern const QStringList kOuverturePropAnim;
// The order in which the editor items hide them and the closing unloads them.
extern const QStringList kMasquagePropAnim;
// The order of "[Tout afficher]".
extern const QStringList kToutAfficherPropAnim;

// An editor item of the menu bar, by its registry name: the editors hidden as kMasquagePropAnim
// lists them (one not loaded is loaded and stays hidden), then `editeur` shown and brought to the
// front. "PropAnimReproMâles" leaves the production plan editor as it was; "PropAnimPlan" and
// "PropAnimBoucles" do not hide themselves first.
void AfficherEditeurPropAnim(const QString& editeur);

class PropAnim : public ui::FenetreModule {
  Q_OBJECT
 public:
  explicit PropAnim(QWidget* parent = nullptr);

  void chargement() override;
  void dechargement() override;
};

}  // namespace korvel::references
