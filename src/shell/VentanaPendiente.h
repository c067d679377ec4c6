#pragma once
// A board whose own window is not built yet: its caption and permission
// subsystem (Tag), shown modally, applying the user's permissions when it
// loads, with a line that says so and a button to go back.

#include <QDialog>

class VentanaPendiente : public QDialog {
    Q_OBJECT
public:
    VentanaPendiente(const QString& titulo, const QString& tag, bool centrar, QWidget* padre = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    bool m_centrar;
    bool m_cargada = false;
};
