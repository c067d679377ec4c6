#pragma once
// The sections of a model's journey closed for sale, per agency group, each
// released a set time before the departure: the stops as a square grid
// (row: origin, column: destination, the cells above the diagonal the
// sections), the group and release time to close with, the commands that
// close and reopen the selected sections, and the save, which the services
// generated from the model take too. The model editor opens it; it unloads
// itself on "&Volver" or after a save.

#include <QColor>
#include <QList>
#include <QString>
#include <memory>

#include "ui/Ventana.h"

class GrillaTramos;
class QComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class fpLongInteger;
class vaSpread;

class frmModelosInhabilitarParadas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
public:
    explicit frmModelosInhabilitarParadas(QWidget* padre = nullptr);
    ~frmModelosInhabilitarParadas() override;

    QString Empresa;
    QString Servicio;

    struct GrupoAgencias {
        QString Codigo;
        QString Descripcion;
        QString Color;   // a Windows colour number as decimal text
    };

    QGroupBox* fraServicios;
    QLabel* lblServicio;
    QGroupBox* fraDuracion;
    fpLongInteger* fpHorasAntes;
    QComboBox* cmbTipoTiempo;
    QGroupBox* fraAcciones;
    QCheckBox* chkTramosIntermedios;
    QPushButton* cmdMarcar;
    QPushButton* cmdDesmarcar;
    QGroupBox* fraGrupo;
    QComboBox* cmbAgenciasGrupos;
    QLabel* lblGrupoReferencia;
    QPushButton* cmdGrupos;
    vaSpread* grdParadas;
    QProgressBar* prbGrabar;
    QPushButton* cmdAplicar;
    QPushButton* cmdVolver;

    GrillaTramos& Tramos() const { return *m_tramos; }
    const QList<GrupoAgencias>& Grupos() const { return m_grupos; }
    // The text a section closed now gets: the chosen group and release time.
    QString TextoCierre() const;

    void Marcar(bool cerrar);
    void Aplicar();

protected:
    bool Form_Load() override;

private:
    // The groups from the result set the application object holds.
    void CargarGrupos();
    void MostrarGrupo();
    GrupoAgencias GrupoElegido() const;
    QColor ColorDeGrupo(const QString& codigo) const;

    std::unique_ptr<GrillaTramos> m_tramos;
    QList<GrupoAgencias> m_grupos;
};
