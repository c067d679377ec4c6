#pragma once
// Creates (with copies), modifies and consults an off-line service of the
// new format: stop combos for both legs, a return that the design may make
// optional, and the priced items of the service in the grid "Adicionales del
// Servicio", saved in one batch before the service.

#include "EditorFueraLinea.h"

class vaSpread;

class frmServiciosFueraLinea2 : public EditorFueraLinea {
    Q_OBJECT
    Q_PROPERTY(QString TipoOperacion MEMBER TipoOperacion)
public:
    explicit frmServiciosFueraLinea2(QWidget* padre = nullptr);

    QString TipoOperacion = QStringLiteral("A");
    bool VueltaNOObligatoria = false;

    CuadroCombo* cmbOrigenIda;
    CuadroCombo* cmbDestinoIda;
    CuadroCombo* cmbOrigenVta;
    CuadroCombo* cmbDestinoVta;
    QPushButton* cmdSeleccionarOrigenIda;
    QPushButton* cmdSeleccionarDestinoIda;
    QPushButton* cmdSeleccionarOrigenVta;
    QPushButton* cmdSeleccionarDestinoVta;
    vaSpread* grItems;
    QPushButton* cmdInsertar;
    QPushButton* cmdLimpiar;

    // One entry of the item catalogue.
    struct ItemCatalogo {
        QString Codigo, Descripcion;
        bool CostoAdicional = false, CalculaPorKilometros = false;
        double ValorKilometro = 0, ValorImporte = 0;
    };

    // The item grid's operations (public for the tests).
    void AgregarFilasItems(int n);
    void ElegirItem(int fila);
    void ActualizarMarcasItem(int col, int fila);
    bool ValidarCantidadItem(int fila);
    bool ValidarCostoItem(int fila);
    void QuitarItem();
    // The clearing call and one insert per row with an item, for the key departure.
    LoteLlamadas ArmarLoteItems(const QString& salidaClave) const;
    int ColumnaItem(const char* cabecera) const;

protected:
    QWidget* Lugar(int cual) const override;
    QString TextoLugar(int cual) const override;
    void PonerLugar(int cual, const QString& texto) override;
    Llamada LlamadaDiseno() const override;
    void LeerDisenoExtra() override;
    Llamada LlamadaConsulta() const override;
    void CargarExtra() override;
    LoteLlamadas LoteGrabacion(const QString& salidaClave, const QString& operacion) override;
    QString ArchivoReporte() const override { return QStringLiteral("Servicios_FueraLinea_Pasajeros3.Rpt"); }
    void ParametrosReporte(Plataforma::ControlReporte* reporte, const QString& conListado) override;
    bool VueltaObligatoria() const override { return !VueltaNOObligatoria; }
    int CantidadCopias() const override;
    void AplicarConsulta() override;

private:
    void UbicarColumnasItems();
    void CargarCatalogoItems();
    void ConfigurarGrillaItems(bool despuesDeInsertar);
    void CargarItems();
    void AplicarItemCatalogo(int entrada, int fila);
    void SalirDeParadaIda(bool origen);
    QString Celda(const char* cabecera, int fila) const;
    void PonerCelda(const char* cabecera, int fila, const QString& texto);

    QList<ItemCatalogo> m_catalogo;
    QString m_listaItems;
    bool m_filaRecienAgregada = false;
};
