#include "Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace korvel::ui {
namespace {

QMessageBox::Icon icone(Icone i) {
  switch (i) {
    case Icone::Critique: return QMessageBox::Critical;
    case Icone::Exclamation: return QMessageBox::Warning;
    case Icone::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

class BoitesDeMessages : public ServiceMessages {
 public:
  void afficher(QWidget* parent, const MessageAffiche& m) override {
    QMessageBox b(icone(m.icone), m.titre, m.texte, QMessageBox::Ok, parent);
    b.exec();
  }
  bool demanderOuiNon(QWidget* parent, const MessageAffiche& m) override {
    QMessageBox b(icone(m.icone), m.titre, m.texte, QMessageBox::Yes | QMessageBox::No, parent);
    b.setDefaultButton(QMessageBox::No);
    return b.exec() == QMessageBox::Yes;
  }
  void bip() override { QApplication::beep(); }
};

std::unique_ptr<ServiceMessages>& serviceMessagesCourant() {
  static std::unique_ptr<ServiceMessages> s = std::make_unique<BoitesDeMessages>();
  return s;
}

}  // namespace

ServiceMessages& messages() { return *serviceMessagesCourant(); }
void installerServiceMessages(std::unique_ptr<ServiceMessages> service) {
  serviceMessagesCourant() = service ? std::move(service) : std::make_unique<BoitesDeMessages>();
}

void erreur(QWidget* parent, const QString& texte, const QString& titre) {
  messages().afficher(parent, {texte, titre, Icone::Critique, false});
}

bool confirmer(QWidget* parent, const QString& texte, const QString& titre, Icone i) {
  return messages().demanderOuiNon(parent, {texte, titre, i, true});
}

void bip() { messages().bip(); }

}  // namespace korvel::ui
