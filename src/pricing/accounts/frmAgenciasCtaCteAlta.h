#pragma once
// "Ingreso de Movimientos": enters movements into the current account of one
// agency with a company, one after another: a date, a movement type, a
// comment and an amount each. Opened modally by the traffic office's cash
// section with Empresa, EmpresaNombre and Agencia (CambioAgenciaId for an
// entry tied to an agency change).

#include <QPointer>
#include <QString>

#include "ui/Ventana.h"

class CuadroCombo;
class QLabel;
class QPushButton;
class fpCurrency;
class fpDateTime;
class fpText;

class frmAgenciasCtaCteAlta : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString CambioAgenciaId MEMBER CambioAgenciaId)
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString EmpresaNombre MEMBER EmpresaNombre)
    Q_PROPERTY(QString Agencia MEMBER Agencia)
    Q_PROPERTY(QString AgenciaDescripcion MEMBER AgenciaDescripcion)
public:
    explicit frmAgenciasCtaCteAlta(QWidget* padre = nullptr);

    QString CambioAgenciaId;
    QPointer<QObject> ObjetoCrystal;
    QString Empresa;
    QString EmpresaNombre;
    QString Agencia;
    QString AgenciaDescripcion;

    // The first fault of the entry (told, the focus on its field); true when there is none.
    bool Validar();
    // Validates, asks and enters the movement.
    void Ingresar();

    QLabel* Tx_AgeCod;
    fpDateTime* Tx_MovFec;
    CuadroCombo* Co_MovCod;
    QPushButton* cmdMovimientoSeleccionar;
    fpText* Tx_Coment;
    fpCurrency* Tx_MovImp;
    QPushButton* B_MovAlt;
    QPushButton* B_MovCan;

protected:
    bool Form_Load() override;

private:
    void Vaciar();

    bool m_cambioAgencia = false;
};
