#pragma once
// "Asistencias Diferidas": registers after the fact the attendance of
// several drivers of one shift at a date and time the user gives; the
// drivers already present show in light red, those dated here in light
// cyan until they are sent.

#include "ui/Ventana.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class vaSpread;

class frmAsistenciaGuardiasDiferidas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int GuardiaId MEMBER GuardiaId)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString OficinaDeTrafico MEMBER OficinaDeTrafico)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Descripcion MEMBER Descripcion)
    Q_PROPERTY(QString Desde MEMBER Desde)
    Q_PROPERTY(QString Hasta MEMBER Hasta)
public:
    explicit frmAsistenciaGuardiasDiferidas(QWidget* padre = nullptr);

    int GuardiaId = 0;
    QString Empresa, OficinaDeTrafico, Codigo, Descripcion, Desde, Hasta;
    int MaximoHsAnticipadas = 0;
    bool HuboCambios = false;

    enum Columna { ColEmpresa = 1, ColLegajo, ColEmpleado, ColAsistencia, ColId };
    enum class Estado { SinAsistencia, Presente, Fechado };

    QLabel* txtEmpresa;
    QLabel* txtOfiTrafico;
    QLabel* txtCodigo;
    QLabel* txtDescripcion;
    QLabel* txtDesde;
    QLabel* txtHasta;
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
