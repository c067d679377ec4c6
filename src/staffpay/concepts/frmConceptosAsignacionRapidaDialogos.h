#pragma once
// The quick assignment's three small dialogs: the services that failed a
// check of the save, the concepts the driver already holds on one service,
// and the prompt after a save (another assignment, and what to retain).

#include "ui/Ventana.h"

class QCheckBox;
class QLabel;
class QPushButton;
class vaSpread;

// "Conceptos": the failing services of the check just called.
class frmConceptosAsignacionRapida_Errores : public Ventana {
    Q_OBJECT
public:
    explicit frmConceptosAsignacionRapida_Errores(QWidget* padre = nullptr);
    void SetTitulo(const QString& titulo);
    void SetMensaje(const QString& mensaje);
    // The rows of the application object's current answer.
    void CargarGrilla();

    vaSpread* grd;
    QLabel* lblMensaje;
    QPushButton* cmdVolver;
};

// "Consulta de Conceptos Asignados": read only.
class frmConceptosAsignacionRapida_Consulta : public Ventana {
    Q_OBJECT
public:
    explicit frmConceptosAsignacionRapida_Consulta(QWidget* padre = nullptr);
    QString ServicioID, PersonalId, Servicio, Fecha;
    void CargarGrilla();

    vaSpread* grd;
    QLabel *lblServicio, *lblFecha;
    QPushButton* cmdCancelar;
};

// "Atención!": Result 6 after "Sí" (or a key y/Y/s/S), 7 after "No" (n/N),
// 0 while neither was used at this showing.
class frmConceptosAsignacionRapida_msg : public Ventana {
    Q_OBJECT
public:
    explicit frmConceptosAsignacionRapida_msg(QWidget* padre = nullptr);
    short Result = 0;

    QCheckBox *chkConceptos, *chkCondServ;
    QPushButton *cmdYes, *cmdNo;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Responder(short resultado);
};
