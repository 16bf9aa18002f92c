#pragma once
// The desktop around the program: opening a document or a mail message in the user's own programs,
// choosing a folder, changing the display mode. Windows go through `bureau()`, and tests install a
// `BureauScripte` so that no test ever starts a real program or blocks on a dialog.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <vector>

class QWidget;

namespace korvel::app {

class Bureau {
 public:
  virtual ~Bureau() = default;
  // Opens the URL with the desktop's program for it (a PDF viewer for a file, the mail program for
  // "mailto:"); false when none could be started.
  virtual bool ouvrirUrl(const QUrl& url) = 0;
  // A folder chosen by the user; empty when the choice was cancelled.
  virtual QString choisirDossier(QWidget* parent, const QString& titre) = 0;
  // True when this desktop lets a program change the display mode.
  virtual bool peutChangerModeEcran() const = 0;
  // Changes the display mode; false when it could not be done.
  virtual bool changerModeEcran(int largeur, int hauteur) = 0;
};

// The desktop in use (the real one unless a test installed another).
Bureau& bureau();
// Installs another desktop; nullptr puts the real one back.
void installerBureau(std::unique_ptr<Bureau> b);

// A desktop for tests: records what was asked and answers as told.
class BureauScripte : public Bureau {
 public:
  bool ouvrirUrl(const QUrl& url) override {
    urls.push_back(url);
    return ouvertureReussie;
  }
  QString choisirDossier(QWidget*, const QString& titre) override {
    titresChoix << titre;
    return dossierChoisi;
  }
  bool peutChangerModeEcran() const override { return modeChangeable; }
  bool changerModeEcran(int largeur, int hauteur) override {
    modesDemandes.push_back({largeur, hauteur});
    return modeChangeable;
  }

  std::vector<QUrl> urls;           // every URL asked to be opened, in order
  bool ouvertureReussie = true;     // what ouvrirUrl answers
  QString dossierChoisi;            // what choisirDossier answers (empty: cancelled)
  QStringList titresChoix;
  bool modeChangeable = false;
  std::vector<std::pair<int, int>> modesDemandes;
};

}  // namespace korvel::app
