#pragma once
// What the guard-shift editor, the template editor and the generation of
// shifts from a template share: the shift's header texts their callers set,
// the standard length of a shift, the "Conductores" frame over its ordered
// drivers, the progress bar that stands in for the buttons while a save
// runs, and the end hour proposed from a start hour.

#include <QString>
#include <QTime>
#include <functional>

#include "ConductoresGuardia.h"
#include "ui/Ventana.h"

class EditorConductores;
class QFrame;
class QGroupBox;
class QProgressBar;
class QPushButton;
class fpDateTime;
class vaSpread;

class VentanaGuardia : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString OficinaDeTrafico MEMBER OficinaDeTrafico)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Descripcion MEMBER Descripcion)
    Q_PROPERTY(QString HoraDesde MEMBER HoraDesde)
    Q_PROPERTY(QString HoraHasta MEMBER HoraHasta)
public:
    ~VentanaGuardia() override;

    QString Empresa;
    QString OficinaDeTrafico;
    QString Codigo;
    QString Descripcion;
    QString HoraDesde;
    QString HoraHasta;
    int HorasGuardia = 0;

    fpDateTime* txtHoraDesde = nullptr;
    fpDateTime* txtHoraHasta = nullptr;
    QGroupBox* fmeConductores = nullptr;
    vaSpread* grdEmpleados = nullptr;
    QPushButton* cmdAgregar = nullptr;
    QPushButton* cmdEliminar = nullptr;
    QPushButton* cmdArriba = nullptr;
    QPushButton* cmdAbajo = nullptr;
    QProgressBar* prg = nullptr;
    QFrame* fmeBotones = nullptr;

    EditorConductores* Conductores = nullptr;

protected:
    VentanaGuardia(QWidget* padre, const QString& titulo);

    // The "Conductores" frame, laid out, and its editor: the grid's columns,
    // the warning for a driver listed twice, whether drivers with presence or
    // closing stay, and the company the picker starts on.
    void CrearConductores(const ColumnasConductores& columnas, const QString& yaAsignado, bool protegerMarcados,
                          const std::function<QString()>& empresa);
    // The start and end hour fields ("HH:mm", from 00:00).
    void CrearHoras();
    // The progress bar over pasos steps in place of the buttons, and back.
    void MostrarProgreso(int pasos);
    void TerminarGrabacion();

    // The end hour from the start hour and the standard length, painted as
    // proposed when it differs from the one the start's field found (siempre:
    // also for an unchanged start, and painted anyway). False when the start
    // is no hour or did not change.
    bool ProponerFin(bool siempre);
    // Entering the start hour remembers the end it finds.
    void RecordarFin();

private:
    QString m_finRecordado;
    QTime m_ultimoInicio;
};
