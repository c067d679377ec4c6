#pragma once
// The header of a model's international passenger lists: where the service
// leaves from, where it enters, what it passes through and to whom the list
// goes. It loads the stored header but never saves it: "&Aceptar" leaves the
// save call pending in the model editor (its ModeloPasajeroIntCabecera, the
// six values of the call), which sends it first in the model's own save.
// While a call is pending the window stays loaded and hidden, so a reopening
// shows the texts it holds; the planning board unloads it with the editor.

#include <QString>
#include <QStringList>

#include "ui/Ventana.h"

class QGroupBox;
class QLabel;
class QPushButton;
class fpText;

class frmModelosPasajeroIntCab : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(qint32 TipoOperacion MEMBER TipoOperacion)
public:
    explicit frmModelosPasajeroIntCab(QWidget* padre = nullptr);

    QString Empresa;
    QString Servicio;
    qint32 TipoOperacion = 0;   // the editor's: 0 a new model, 1 a modification

    QGroupBox* fraModelo;
    QLabel* lblEmpresa;
    QLabel* lblServicio;
    fpText* fpSalidaDe;
    fpText* fpEntradaA;
    fpText* fpPor;
    fpText* fpConsignadoA;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The values of the pending call: company, model, and the four texts.
    QStringList LlamadaPendiente() const;

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Aceptar();
    void Cancelar();
    // The editor the pending call lives in; null when none is open.
    Ventana* Editor() const;
    QStringList Pendiente() const;
};
