#pragma once
// Modifies and consults an off-line service stored in the old format: free
// text places for both legs (the return always asked for), eight amenities
// of the coach, and no priced items.

#include "EditorFueraLinea.h"

class fpText;

class frmServiciosFueraLinea : public EditorFueraLinea {
    Q_OBJECT
public:
    explicit frmServiciosFueraLinea(QWidget* padre = nullptr);

    fpText* txtIdaOrigen;
    fpText* txtIdaDestino;
    fpText* txtVueltaOrigen;
    fpText* txtVueltaDestino;
    QCheckBox* chkBano;
    QCheckBox* chkRadio;
    QCheckBox* chkCafe;
    QCheckBox* chkMicrofono;
    QCheckBox* chkJugo;
    QCheckBox* chkPeliculas;
    QCheckBox* chkLiquidos;
    QCheckBox* chkPapel;

protected:
    QWidget* Lugar(int cual) const override;
    QString TextoLugar(int cual) const override;
    void PonerLugar(int cual, const QString& texto) override;
    Llamada LlamadaDiseno() const override;
    Llamada LlamadaConsulta() const override;
    void CargarExtra() override;
    LoteLlamadas LoteGrabacion(const QString& salidaClave, const QString& operacion) override;
    QString ArchivoReporte() const override { return QStringLiteral("Servicios_FueraLinea_Pasajeros2.Rpt"); }
    void ParametrosReporte(Plataforma::ControlReporte* reporte, const QString& conListado) override;
    bool Creando() const override { return false; }

private:
    QList<std::pair<QCheckBox*, const char*>> Comodidades() const;
};
