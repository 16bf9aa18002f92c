#include "Bureau.h"

#include <QDesktopServices>
#include <QFileDialog>

namespace korvel::app {
namespace {

// The real desktop. A program of this platform cannot change the display mode: the screen
// resolution window records the choice and says so.
class BureauSysteme : public Bureau {
 public:
  bool ouvrirUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
  QString choisirDossier(QWidget* parent, const QString& titre) override {
    return QFileDialog::getExistingDirectory(parent, titre, QString(), QFileDialog::ShowDirsOnly);
  }
  bool peutChangerModeEcran() const override { return false; }
  bool changerModeEcran(int, int) override { return false; }
};

std::unique_ptr<Bureau>& courant() {
  static std::unique_ptr<Bureau> b = std::make_unique<BureauSysteme>();
  return b;
}

}  // namespace

Bureau& bureau() { return *courant(); }

void installerBureau(std::unique_ptr<Bureau> b) {
  courant() = b ? std::move(b) : std::make_unique<BureauSysteme>();
}

}  // namespace korvel::app
