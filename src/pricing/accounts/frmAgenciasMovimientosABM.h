#pragma once
// The editor of one movement type of the agencies' current accounts: adds
// (Opcion "A") or modifies ("M", pMovimiento) it. Its controls are named
// after the columns of the type's consult, which also drive the save. It
// writes the list's Exito.

#include <QPointer>
#include <QString>

#include "ui/Ventana.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class fpText;

class frmAgenciasMovimientosABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString pEmpTitulo MEMBER pEmpTitulo)
    Q_PROPERTY(QString pMovimiento MEMBER pMovimiento)
    Q_PROPERTY(QString Opcion MEMBER Opcion)
public:
    explicit frmAgenciasMovimientosABM(QWidget* padre = nullptr);

    QPointer<QObject> ObjetoCrystal;
    QString Empresa;
    QString pEmpTitulo;
    QString pMovimiento;
    QString Opcion;

    void Aceptar();

    QLineEdit* txtEmpresa;
    fpText* txtMovCod;
    fpText* txtMovDes;
    QCheckBox* chkCtaCte;
    QCheckBox* chkCajAge;
    QCheckBox* chkModSal;
    QCheckBox* chkIngExt;
    QCheckBox* chkMovTip;
    QLabel* AltaFecha;
    QLabel* AltaUsuario;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    bool Consultar();
    void FijarExito(bool exito);
};
