#pragma once
// "Tipos de Tarifas" editor: adds (TipoOperacion 0) or modifies (1) one fare
// type of a company. A system fare type is shown and not changed. Cancelo
// tells the list whether it was cancelled.

#include <QString>

#include "ui/Ventana.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class fpText;

class frmTiposTarifasABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Nombre MEMBER Nombre)
    Q_PROPERTY(bool Anulado MEMBER Anulado)
    Q_PROPERTY(bool Sistema MEMBER Sistema)
    Q_PROPERTY(bool Cancelo MEMBER Cancelo)
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
public:
    explicit frmTiposTarifasABM(QWidget* padre = nullptr);

    QString Empresa;
    QString Codigo;
    QString Nombre;
    bool Anulado = false;
    bool Sistema = false;
    bool Cancelo = false;
    int TipoOperacion = 0;

    // The first fault of the typed data (its message shown, the focus on the
    // field at fault); true when there is none.
    bool ValidarDatos();
    void Aceptar();

    QGroupBox* fraTiposTarifa_ABM;
    QLabel* lblEmpresa;
    fpText* txtCodigo;
    fpText* txtNombre;
    QCheckBox* chkAnulado;
    QGroupBox* fraDeSistema;
    QCheckBox* chkSisitema;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdHistorial;

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    bool m_grabado = false;
};
