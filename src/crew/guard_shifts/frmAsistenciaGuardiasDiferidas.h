#pragma once
// "Asistencias Diferidas": registers after the fact the attendance of
// several drivers of one shift at a date and time the user gives; the
// drivers already present show in light red, those dated here in light
// cyan until they are sent.

#include "ui/DatosGuardia.h"

class QFrame;
class QProgressBar;
class QPushButton;
class vaSpread;

class frmAsistenciaGuardiasDiferidas : public DatosGuardia {
    Q_OBJECT
public:
    explicit frmAsistenciaGuardiasDiferidas(QWidget* padre = nullptr);

    int MaximoHsAnticipadas = 0;

    enum Columna { ColEmpresa = 1, ColLegajo, ColEmpleado, ColAsistencia, ColId };
    enum class Estado { SinAsistencia, Presente, Fechado };

    vaSpread* grdEmpleados;
    QPushButton* cmdAplicar;
    QProgressBar* prg;
    QFrame* fmeBotones;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    Estado EstadoFila(int fila) const;
    void CargarAsistencia();
    // False when some registration was refused (the window stays open with those rows).
    bool Aceptar();

protected:
    bool Form_Load() override;

private:
    void PintarFila(int fila, Estado estado);
    QList<Estado> m_estados;
};
