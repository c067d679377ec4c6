#pragma once
// Asks which visas to print: Result 6 print, 7 cancel; the check boxes tell
// which. The buttons hide the dialog, they do not unload it.

#include "ui/Ventana.h"

class QCheckBox;
class QPushButton;

class frmServiciosPasajerosInt_msg : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int Result MEMBER Result)
public:
    explicit frmServiciosPasajerosInt_msg(QWidget* padre = nullptr);

    int Result = 0;
    QCheckBox* chkVisaArgentina;
    QCheckBox* chkVisaBrasil;
    QPushButton* cmdTran[2];

    void Responder(int indice);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool TeclaRapida(const QKeyEvent* evento);
};
