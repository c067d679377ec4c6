#pragma once
// "Organismos Viales - Vinculación Unidades": the road-authority cards of one
// bus (authority, number, expiry), found by its number or given by the
// caller; new cards, new expiries and removals are saved together, and in
// the multiple mode the window stays for the next bus.

#include <QHash>
#include <QList>
#include <QPair>

#include "ui/Ventana.h"

class QCheckBox;
class QLabel;
class QPushButton;
class fpText;
class vaSpread;

class frmEntidadesVialesUnidades : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString ChasisEmpresa MEMBER ChasisEmpresa)
    Q_PROPERTY(bool AsignaDirecto MEMBER AsignaDirecto)
    Q_PROPERTY(QString InternoNro MEMBER InternoNro)
    Q_PROPERTY(QString InternoDominio MEMBER InternoDominio)
    Q_PROPERTY(QString InternoChasis MEMBER InternoChasis)
public:
    explicit frmEntidadesVialesUnidades(QWidget* padre = nullptr);

    QString ChasisEmpresa;
    bool AsignaDirecto = false;
    QString InternoNro, InternoDominio, InternoChasis;

    fpText* fpInterno;
    QLabel* lblInterno;
    vaSpread* grdTarjetas;
    QCheckBox* chkMultiple;
    QPushButton *cmdAgregarItem, *cmdQuitarItem, *cmdAceptar, *cmdSalir;

    void BuscarInterno();
    void CargarTarjetas();
    void AgregarItem();
    void QuitarItem();
    // The three passes: check every row, remove the ticked cards, store every row.
    bool Grabar();
    void Aceptar();

protected:
    bool Form_Load() override;

private:
    struct Columnas {
        int Empresa = -1, Interno = -1, Dominio = -1, Organismo = -1, Tarjeta = -1, Vencimiento = -1, Quitar = -1,
            Chasis = -1, OrganismoCodigo = -1, Guardado = -1, VinculacionId = -1;
    };
    void BuscarColumnas();
    void FormatearGrilla();
    void TipoFilaGuardada(int fila);
    void TipoFilaNueva(int fila);
    bool CargarListaOrganismos();
    QString ListaOrganismos() const;
    QString Celda(int col, int fila) const;
    void Enfocar(int col, int fila);
    void VaciarGrilla();
    bool OrganismoRepetido(int fila);
    void ValidarVencimiento(int fila);
    // The ids of the cards stored in a save that then failed, read back.
    void CompletarIdentificadores();
    void AlCambiar(int col, int fila);

    Columnas m_col;
    QString m_chasis, m_empresa;                       // of the query
    QString m_busEmpresa, m_busInterno, m_busDominio, m_busChasis;   // copied into new rows
    QList<QPair<QString, QString>> m_organismos;       // code, description
    QHash<QString, QDate> m_vencimientoCargado;        // by card id: the four-digit expiry loaded
};
