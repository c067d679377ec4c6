#pragma once
// The date-and-time prompts of the deferred attendance ("Asistencia") and
// of the closing ("Cierre"): a date and a time checked against a lower
// bound (Desde less MaximoHsAnticipadas hours) and the shift's end (Hasta),
// both inclusive; the attendance's prompt also refuses a moment after the
// program's clock. "Aceptar" hands the text back in Fecha only when the
// checks pass; "Cancelar", the close box and Escape hand back nothing.

#include <QDateTime>

#include "ui/Ventana.h"

class QGroupBox;
class QPushButton;
class fpDateTime;

class frmHoraGuardia : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Id MEMBER Id)
    Q_PROPERTY(QString Desde MEMBER Desde)
    Q_PROPERTY(QString Hasta MEMBER Hasta)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(int MaximoHsAnticipadas MEMBER MaximoHsAnticipadas)
public:
    QString Id;
    QString Desde;   // 'dd/mm/yyyy hh:nn'
    QString Hasta;
    QString Fecha;   // the answer; empty when none
    int MaximoHsAnticipadas = 0;

    QGroupBox* fraHora;
    fpDateTime* txtFecha;
    fpDateTime* txtHora;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    bool Aceptar();
    static QDateTime FechaHoraDe(const QString& texto);

protected:
    frmHoraGuardia(QWidget* padre, const QString& titulo, const QString& marco, const QString& antesDeDesde);
    bool Form_Load() override;
    // The date-time the prompt opens on.
    virtual QDateTime Propuesta() { return FechaHoraDe(Desde); }

    // A moment later than now is refused.
    bool m_noFuturo = false;

private:
    QString m_antesDeDesde;
};

// "Asistencia": the date-time of a deferred attendance, proposed at the shift's start.
class frmAsistenciaGuardiasDiferidasHora : public frmHoraGuardia {
    Q_OBJECT
public:
    explicit frmAsistenciaGuardiasDiferidasHora(QWidget* padre = nullptr);
};

// "Cierre": the closing of a driver's shift, proposed by the server.
class frmCierreGuardiasHora : public frmHoraGuardia {
    Q_OBJECT
public:
    explicit frmCierreGuardiasHora(QWidget* padre = nullptr);

protected:
    QDateTime Propuesta() override;
};
