#!/usr/bin/env python3
"""Writes the computed sheets of the bundled type library into data/typelib/.

The cable, transformer, fuse, current-protection curve, harmonic-spectrum,
harmonic-norm and line-conductor sheets hold figures that follow from public
standards by formulas. This script holds the inputs (construction tables and
standard tables, each with its source) and the formulas; data/typelib/README.md
explains both. Run it after changing an input, then regenerate the workbook:

    python3 tools/typegen/derive_typelib.py
    cmake --build <build dir> --target typelib

Only the Python standard library is used. The other sheets are written by hand.
"""

import cmath
import csv
import math
import os
import sys

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
OUT = os.path.join(REPO, 'data', 'typelib')

F = 50.0                       # system frequency, Hz
OMEGA = 2 * math.pi * F
MU0_2PI = 2e-7                 # mu0 / 2 pi, H/m
KX = OMEGA * MU0_2PI * 1000    # reactance per unit of ln(distance ratio), Ohm/km
RE = math.pi ** 2 * F * 1e-4   # Carson earth-return resistance, Ohm/km
RHO_SOIL_EL = 100.0            # soil electrical resistivity, Ohm m
DE_MM = 658.5 * math.sqrt(RHO_SOIL_EL / F) * 1000   # earth-return depth, mm
EPS0 = 8.854187817e-12

# IEC 60228, maximum DC resistance of conductors at 20 degC, Ohm/km
# (class 1 and class 2 plain copper and aluminium).
R20_CU = {1.5: 12.1, 2.5: 7.41, 4: 4.61, 6: 3.08, 10: 1.83, 16: 1.15, 25: 0.727,
          35: 0.524, 50: 0.387, 70: 0.268, 95: 0.193, 120: 0.153, 150: 0.124,
          185: 0.0991, 240: 0.0754, 300: 0.0601}
R20_AL = {16: 1.91, 25: 1.20, 35: 0.868, 50: 0.641, 70: 0.443, 95: 0.320,
          120: 0.253, 150: 0.206, 185: 0.164, 240: 0.125, 300: 0.100,
          400: 0.0778, 500: 0.0605, 630: 0.0469}
# IEC 60287-1-1 Table 1: temperature coefficient at 20 degC, 1/K.
ALPHA = {'Cu': 3.93e-3, 'Al': 4.03e-3}
# IEC 60949: adiabatic constants K (A s^0.5/mm2) and beta (K) of the conductor.
ADIA = {'Cu': (226.0, 234.5), 'Al': (148.0, 228.0)}
# Insulation data: IEC 60287-1-1 Table 3 (relative permittivity, tan delta),
# IEC 60287-2-1 Table 1 (thermal resistivity K m/W), IEC 60502-1/-2
# (conductor temperature in normal operation and at short circuit, degC).
INS = {
    'XLPE': dict(eps=2.5, tand=0.004, rho_th=3.5, t_max=90.0, t_sc=250.0),
    'PVC': dict(eps=8.0, tand=0.1, rho_th=5.0, t_max=70.0, t_sc=160.0),
}
# IEC 60502-1 nominal insulation thickness of 0.6/1 kV cables, mm.
T_INS_LV = {
    'XLPE': {6: 0.7, 10: 0.7, 16: 0.7, 25: 0.9, 35: 0.9, 50: 1.0, 70: 1.1, 95: 1.1,
             120: 1.2, 150: 1.4, 185: 1.6, 240: 1.7},
    'PVC': {6: 1.0, 10: 1.0, 16: 1.0, 25: 1.2, 35: 1.2, 50: 1.4, 70: 1.4, 95: 1.6,
            120: 1.6, 150: 1.8, 185: 2.0, 240: 2.2},
}
RHO_TH_FILLER = 6.0     # IEC 60287-2-1 Table 1, fillers and inner coverings
RHO_TH_PVC_SHEATH = 6.0
RHO_TH_PE_SHEATH = 3.5
T_GROUND = 20.0         # IEC 60502-2 Annex B reference ground temperature, degC
T_AIR = 30.0            # IEC 60502-2 Annex B reference air temperature, degC
DEPTH_LV = 0.7          # m, to the cable axis
DEPTH_MV = 0.8          # m, IEC 60502-2 Annex B
G_VALUES = (1.0, 1.5, 2.5)   # soil thermal resistivities of the three ratings, K m/W


def sig(x, n=4):
    """x rounded to n significant digits, as a plain decimal text."""
    if x == 0:
        return '0'
    digits = n - 1 - int(math.floor(math.log10(abs(x))))
    v = round(x, digits)
    text = ('%.' + str(max(digits, 0)) + 'f') % v
    if '.' in text:
        text = text.rstrip('0').rstrip('.')
    return text


def dec(x, d):
    """x rounded to d decimals, as a plain decimal text."""
    text = ('%.' + str(d) + 'f') % round(x, d)
    if '.' in text:
        text = text.rstrip('0').rstrip('.')
    return text if text != '-0' else '0'


def skin_proximity(rdc_ohm_km, dc_mm, s_mm, shaped):
    """IEC 60287-1-1 2.1.2 and 2.1.4: ys and yp with ks = kp = 1."""
    r = rdc_ohm_km / 1000.0
    x2 = 8 * math.pi * F / r * 1e-7
    x4 = x2 * x2
    ys = x4 / (192 + 0.8 * x4)
    fp = x4 / (192 + 0.8 * x4)
    q = dc_mm / s_mm
    yp = fp * q * q * (0.312 * q * q + 1.18 / (fp + 0.27))
    if shaped:
        yp *= 2.0 / 3.0
    return ys, yp


def adiabatic_k(material, t_start, t_end):
    k, beta = ADIA[material]
    return k * math.sqrt(math.log((t_end + beta) / (t_start + beta)))


def t4_buried_single(rho, depth_m, de_mm):
    u = 2 * depth_m / (de_mm / 1000.0)
    return rho / (2 * math.pi) * math.log(u + math.sqrt(u * u - 1))


def t4_buried_trefoil(rho, depth_m, de_mm):
    u = 2 * depth_m / (de_mm / 1000.0)
    return 1.5 / math.pi * rho * (math.log(2 * u) - 0.630)


def air_surface_rise(w_per_m, de_mm, z, e, g):
    """IEC 60287-2-1 2.2.1: surface temperature rise of a cable in free air."""
    de = de_mm / 1000.0
    h = z / de ** g + e
    return (w_per_m / (math.pi * de * h)) ** 0.8


def bisect_current(temperature_of):
    """The current at which temperature_of(I) reaches zero margin."""
    lo, hi = 0.0, 10000.0
    for _ in range(200):
        mid = (lo + hi) / 2
        if temperature_of(mid) > 0:
            hi = mid
        else:
            lo = mid
    return lo


# ---------------------------------------------------------------- cables

def lv_geometry(area, ins):
    """Positions of four equal cores in a square (see README)."""
    t = T_INS_LV[ins][area]
    if area <= 25:
        d = math.sqrt(4 * area / (math.pi * 0.778))   # 7-wire round stranded
        gmr = 0.726 * d / 2
        core = d + 2 * t
        s_n = core
        d_eq = d
        assembly = core * (1 + math.sqrt(2))
        shaped = False
    else:
        rs = math.sqrt(4 * area / (math.pi * 0.85))   # 90 degree sector radius
        s_n = 2 * (t + 4 * rs / (3 * math.pi))
        d_eq = 2 * math.sqrt(area / math.pi)
        gmr = math.exp(-0.25) * d_eq / 2
        assembly = 2 * (math.sqrt(2) * t + rs + t)
        shaped = True
    s_t = math.sqrt(2) * s_n
    inner = 1.0 if assembly <= 25 else 1.2 if assembly <= 35 else 1.4 if assembly <= 45 else 1.6
    under_sheath = assembly + 2 * inner
    ts = max(1.8, 0.035 * under_sheath + 1.0)
    outer = under_sheath + 2 * ts
    return dict(t=t, d_eq=d_eq, gmr=gmr, s_n=s_n, s_t=s_t, assembly=assembly,
                under_sheath=under_sheath, outer=outer, shaped=shaped)


def lv_cable(material, area, ins, prefer):
    geo = lv_geometry(area, ins)
    r20 = (R20_CU if material == 'Cu' else R20_AL)[area]
    ys, yp = skin_proximity(r20, geo['d_eq'], geo['d_eq'] + 2 * geo['t'], geo['shaped'])
    r = r20 * (1 + ys + yp)
    gmd = (geo['s_n'] ** 2 * geo['s_t']) ** (1 / 3)
    x = KX * math.log(gmd / geo['gmr'])
    data = INS[ins]
    s_cap = geo['d_eq'] + 2 * geo['t']
    c_m = math.pi * EPS0 * data['eps'] / math.acosh(s_cap / geo['d_eq']) * 1e9  # uF/km
    c = 3 * c_m

    t1 = data['rho_th'] / (2 * math.pi) * math.log(1 + 2 * geo['t'] / geo['d_eq'])
    tf = RHO_TH_FILLER / (2 * math.pi) * math.log(geo['under_sheath'] / geo['assembly'])
    t3 = RHO_TH_PVC_SHEATH / (2 * math.pi) * math.log(geo['outer'] / geo['under_sheath'])
    tmax = data['t_max']
    alpha = ALPHA[material]

    def rac_at(theta):
        rdc = r20 * (1 + alpha * (theta - 20))
        a, b = skin_proximity(rdc, geo['d_eq'], geo['d_eq'] + 2 * geo['t'], geo['shaped'])
        return rdc * (1 + a + b) / 1000.0   # Ohm/m

    rmax = rac_at(tmax)

    def buried(g):
        t4 = t4_buried_single(g, DEPTH_LV, geo['outer'])
        return math.sqrt((tmax - T_GROUND) / (rmax * (t1 + 3 * (tf + t3 + t4))))

    def air_margin(i):
        wc = i * i * rmax
        rise = air_surface_rise(3 * wc, geo['outer'], 0.21, 3.94, 0.60)
        return T_AIR + rise + wc * t1 + 3 * wc * (tf + t3) - tmax

    inom0 = bisect_current(air_margin)
    ratings = [buried(g) for g in G_VALUES]
    ik1s = adiabatic_k(material, tmax, data['t_sc']) * area / 1000.0
    name = '4x%s %s %s' % (area, material, ins)
    short = '%s %s %s' % (area, material, ins)
    return dict(
        Name=name, Shortname=short, Unom='0.4', R=sig(r), X=sig(x), C=sig(c, 3),
        Tan_delta=sig(data['tand'], 2), R0=sig(4 * r), X0=sig(4 * x), C0='0',
        Inom0=dec(inom0, 0), G1=dec(G_VALUES[0], 2), Inom1=dec(ratings[0], 0),
        G2=dec(G_VALUES[1], 2), Inom2=dec(ratings[1], 0), G3=dec(G_VALUES[2], 2),
        Inom3=dec(ratings[2], 0), Ik1s=dec(ik1s, 2), TR='20', TInom=dec(tmax, 0),
        TIk1s=dec(data['t_sc'], 0), Frequency='50',
        R_C=sig(r + RE), X_C=sig(KX * math.log(DE_MM / geo['gmr'])),
        R_CC_N=sig(RE), X_CC_N=sig(KX * math.log(DE_MM / geo['s_n'])),
        R_CC_T=sig(RE), X_CC_T=sig(KX * math.log(DE_MM / geo['s_t'])),
        **{'R_C/R_N': '1'}, Prefer='TRUE' if prefer else 'FALSE',
        Source='IEC 60228 R20 (%s); construction IEC 60502-1 (%s %s mm); '
               'X, C, per-conductor values, ratings (IEC 60287) and Ik1s (IEC 60949): '
               'derived, see README' % (sig(r20), ins, dec(geo['t'], 1)))


# 6/10 kV single-core cables: IEC 60502-2 insulation 3.4 mm; semiconducting
# layers, copper wire screen and PE oversheath as usual for this construction.
MV_SCREEN = {95: (16, 0.8), 150: (16, 0.8), 240: (25, 1.0), 400: (25, 1.0), 630: (35, 1.2)}
MV_T_INS = 3.4
MV_T_SEMI = 0.6


def mv_cable(area, prefer):
    material = 'Al'
    screen_area, wire = MV_SCREEN[area]
    dc = math.sqrt(4 * area / (math.pi * 0.92))         # compacted round stranded
    d_cs = dc + 2 * MV_T_SEMI
    d_ins = d_cs + 2 * MV_T_INS
    d_is = d_ins + 2 * MV_T_SEMI
    d_s = d_is + 2 * wire
    ds_mean = d_is + wire
    ts = max(1.8, 0.035 * d_s + 1.0)
    de = d_s + 2 * ts
    s = de                                               # trefoil, touching
    gmr = math.exp(-0.25) * dc / 2
    r20 = R20_AL[area]
    rs20 = R20_CU[screen_area]
    ys, yp = skin_proximity(r20, dc, s, False)
    r = r20 * (1 + ys + yp)
    x = KX * math.log(s / gmr)
    data = INS['XLPE']
    c = data['eps'] / (18 * math.log(d_ins / d_cs))      # uF/km

    # Per-conductor values; the three screens form the earth conductor.
    x_g = KX * math.log(DE_MM / gmr)
    x_gg = KX * math.log(DE_MM / s)
    gmr3 = (ds_mean / 2 * s * s) ** (1 / 3)
    x_a = KX * math.log(DE_MM / gmr3)
    r_a = rs20 / 3 + RE
    zs = complex(r + RE, x_g)
    zm = complex(RE, x_gg)
    zga = complex(RE, x_a)
    za = complex(r_a, x_a)
    z0 = zs + 2 * zm - 3 * zga * zga / za

    tmax = data['t_max']
    t1 = data['rho_th'] / (2 * math.pi) * math.log(1 + 2 * (2 * MV_T_SEMI + MV_T_INS) / dc)
    t3 = RHO_TH_PE_SHEATH / (2 * math.pi) * math.log(1 + 2 * ts / d_s)
    alpha_al = ALPHA['Al']
    alpha_cu = ALPHA['Cu']
    rdc_max = r20 * (1 + alpha_al * (tmax - 20))
    a, b = skin_proximity(rdc_max, dc, s, False)
    rmax = rdc_max * (1 + a + b) / 1000.0
    x_screen = 2 * OMEGA * 1e-7 * math.log(2 * s / ds_mean)   # Ohm/m

    def lambda1(i):
        theta_s = tmax - i * i * rmax * t1
        rs = rs20 * (1 + alpha_cu * (theta_s - 20)) / 1000.0
        return rs / rmax / (1 + (rs / x_screen) ** 2)

    def buried_margin(g):
        t4 = t4_buried_trefoil(g, DEPTH_MV, de)
        return lambda i: (T_GROUND + i * i * rmax * (t1 + (1 + lambda1(i)) * (t3 + t4)) - tmax)

    def air_margin(i):
        wc = i * i * rmax
        lam = lambda1(i)
        rise = air_surface_rise(wc * (1 + lam), de, 0.96, 1.25, 0.20)
        return T_AIR + rise + wc * t1 + wc * (1 + lam) * t3 - tmax

    ratings = [bisect_current(buried_margin(g)) for g in G_VALUES]
    inom0 = bisect_current(air_margin)
    ik1s = adiabatic_k('Al', tmax, data['t_sc']) * area / 1000.0
    inom_e = 3 * ratings[0] * math.sqrt(r20 / rs20)
    ik1s_e = adiabatic_k('Cu', 80.0, 250.0) * screen_area / 1000.0
    name = '3x1x%s Al XLPE 6/10 kV %s Cu' % (area, screen_area)
    short = '3x1x%s Al 10kV' % area
    return dict(
        Name=name, Shortname=short, Unom='10', R=sig(r), X=sig(x), C=sig(c, 3),
        Tan_delta=sig(data['tand'], 2), R0=sig(z0.real), X0=sig(z0.imag), C0=sig(c, 3),
        Inom0=dec(inom0, 0), G1=dec(G_VALUES[0], 2), Inom1=dec(ratings[0], 0),
        G2=dec(G_VALUES[1], 2), Inom2=dec(ratings[1], 0), G3=dec(G_VALUES[2], 2),
        Inom3=dec(ratings[2], 0), Ik1s=dec(ik1s, 2), TR='20', TInom=dec(tmax, 0),
        TIk1s=dec(data['t_sc'], 0), Frequency='50', VoP=dec(299.79 / math.sqrt(data['eps']), 0),
        R_C=sig(r + RE), X_C=sig(x_g), R_CC_N=sig(RE), X_CC_N=sig(x_gg),
        R_CC_T=sig(RE), X_CC_T=sig(x_gg), R_E=sig(r_a), X_E=sig(x_a),
        R_CE=sig(RE), X_CE=sig(x_a), Inom_E=dec(inom_e, 0), Ik1s_E=dec(ik1s_e, 2),
        **{'R_C/R_N': '1'}, Prefer='TRUE' if prefer else 'FALSE',
        Source='IEC 60228 R20 (%s, screen %s); construction IEC 60502-2 (insulation 3.4 mm), '
               'trefoil, screens bonded at both ends; X, C, zero sequence, per-conductor values, '
               'ratings (IEC 60287) and Ik1s (IEC 60949): derived, see README'
               % (sig(r20), sig(rs20)))


CABLE_COLUMNS = [
    ('Name', ''), ('Shortname', ''), ('Unom', 'kV'), ('Price', 'EUR/m'), ('R', 'Ohm/km'),
    ('X', 'Ohm/km'), ('C', 'µF/km'), ('Tan_delta', ''), ('R0', 'Ohm/km'), ('X0', 'Ohm/km'),
    ('C0', 'µF/km'), ('Inom0', 'A'), ('G1', 'Km/W'), ('Inom1', 'A'), ('G2', 'Km/W'),
    ('Inom2', 'A'), ('G3', 'Km/W'), ('Inom3', 'A'), ('Ik1s', 'kA'), ('TR', '°C'),
    ('TInom', '°C'), ('TIk1s', '°C'), ('Frequency', 'Hz'), ('VoP', 'm/µs'),
    ('R_C', 'Ohm/km'), ('X_C', 'Ohm/km'), ('R_CC_N', 'Ohm/km'), ('X_CC_N', 'Ohm/km'),
    ('R_CC_T', 'Ohm/km'), ('X_CC_T', 'Ohm/km'), ('R_E', 'Ohm/km'), ('X_E', 'Ohm/km'),
    ('R_CE', 'Ohm/km'), ('X_CE', 'Ohm/km'), ('Inom_E', 'A'), ('Ik1s_E', 'kA'),
    ('R_C/R_N', ''), ('Prefer', ''), ('Source', ''),
]

LV_CABLES = [
    ('Cu', 6, 'XLPE', False), ('Cu', 10, 'XLPE', True), ('Cu', 16, 'XLPE', False),
    ('Cu', 25, 'XLPE', False), ('Cu', 35, 'XLPE', False), ('Cu', 50, 'XLPE', False),
    ('Cu', 10, 'PVC', False), ('Cu', 16, 'PVC', False), ('Cu', 25, 'PVC', False),
    ('Al', 35, 'XLPE', False), ('Al', 50, 'XLPE', False), ('Al', 70, 'XLPE', False),
    ('Al', 95, 'XLPE', False), ('Al', 120, 'XLPE', False), ('Al', 150, 'XLPE', True),
    ('Al', 185, 'XLPE', False), ('Al', 240, 'XLPE', False),
    ('Al', 50, 'PVC', False), ('Al', 95, 'PVC', False), ('Al', 150, 'PVC', False),
    ('Al', 240, 'PVC', False),
]
MV_CABLES = [(95, False), (150, False), (240, True), (400, False), (630, False)]


# ---------------------------------------------------------------- transformers

# EN 50588-1 (and Commission Regulation (EU) No 548/2014 as amended by
# (EU) 2019/1783), Tier 2 maximum load losses Pk and no-load losses P0 of
# liquid-immersed distribution transformers, W; short-circuit impedance as
# listed there: 4 % up to 630 kVA, 6 % above.
TRAFO_TIER2 = {100: (1250, 130), 160: (1750, 189), 250: (2350, 270),
               400: (3250, 387), 630: (4600, 540), 1000: (7600, 693)}
# No-load current in % of rated current: typical for this construction.
TRAFO_I0 = {100: 0.8, 160: 0.7, 250: 0.6, 400: 0.5, 630: 0.45, 1000: 0.4}

TRAFO_COLUMNS = [
    ('Name', ''), ('Shortname', ''), ('Unom1', 'kV'), ('Unom2', 'kV'), ('Snom', 'MVA'),
    ('uk', '%'), ('Pk', 'kW'), ('Pnul', 'kW'), ('Inul', 'A'), ('R0', 'Ohm'), ('Z0', 'Ohm'),
    ('Ik2s', 'kA'), ('s1', ''), ('s2', ''), ('Clock', ''), ('Tapside', ''), ('Tapsize', 'kV'),
    ('Tapmin', ''), ('Tapnom', ''), ('Tapmax', ''), ('Ki', ''), ('Tau', 's'),
    ('Controllable', ''), ('Prefer', ''), ('Source', ''),
]


def transformer(kva):
    pk_w, p0_w = TRAFO_TIER2[kva]
    uk = 4.0 if kva <= 630 else 6.0
    snom = kva / 1000.0
    u1, u2 = 10.0, 0.4
    zk = uk / 100 * u2 * u2 / snom
    rk = pk_w / 1e6 * u2 * u2 / (snom * snom)
    in2 = snom * 1000 / (math.sqrt(3) * u2)
    return dict(
        Name='%d kVA 10/0,4 kV Dyn5' % kva, Shortname='%d kVA' % kva,
        Unom1=dec(u1, 1), Unom2=dec(u2, 2), Snom=dec(snom, 3), uk=dec(uk, 1),
        Pk=dec(pk_w / 1000, 3), Pnul=dec(p0_w / 1000, 3),
        Inul=sig(TRAFO_I0[kva] / 100 * in2, 3), R0=sig(rk), Z0=sig(zk),
        Ik2s=dec(in2 / (uk / 100) / 1000, 1), s1='D', s2='YN', Clock='5', Tapside='1',
        Tapsize='0.25', Tapmin='-2', Tapnom='0', Tapmax='2', Ki='0', Tau='0',
        Controllable='FALSE', Prefer='TRUE' if kva in (400, 630) else 'FALSE',
        Source='Pk, Pnul: EN 50588-1 Tier 2 maximum; uk: EN 50588-1; taps +-2x2.5 %% '
               '(IEC 60076-1 off-circuit tapping); Inul typical (%s %%); R0 = Rk, Z0 = Zk, '
               'Ik2s = In/uk (see README)' % dec(TRAFO_I0[kva], 2))


# ---------------------------------------------------------------- gG fuses

# IEC 60269-1 Table 3: gates of gG fuse-links, A:
# In: (Imin at 10 s, Imax at 5 s, Imin at 0.1 s, Imax at 0.1 s).
GG_GATES = {
    16: (33, 65, 85, 150), 20: (42, 85, 110, 200), 25: (52, 110, 150, 260),
    32: (75, 150, 200, 350), 40: (95, 190, 260, 450), 50: (125, 250, 350, 610),
    63: (160, 320, 450, 820), 80: (215, 425, 610, 1100), 100: (290, 580, 820, 1450),
    125: (355, 715, 1100, 1910), 160: (465, 950, 1450, 2590), 200: (610, 1250, 1910, 3420),
    250: (750, 1650, 2590, 4500), 315: (1050, 2200, 3420, 6000), 400: (1420, 2840, 4500, 8060),
}
# IEC 60269-1 (I2t values at 0.01 s of gG fuse-links): minimum pre-arcing
# I2t, A2s.
GG_I2T_MIN = {16: 300, 20: 500, 25: 1000, 32: 1800, 40: 3000, 50: 5000, 63: 9000,
              80: 16000, 100: 27000, 125: 46000, 160: 86000, 200: 140000,
              250: 250000, 315: 400000, 400: 760000}


def conventional_time(inom):
    """IEC 60269-1 Table 2: conventional time of gG fuse-links, s."""
    if inom <= 63:
        return 3600.0
    if inom <= 160:
        return 7200.0
    if inom <= 400:
        return 10800.0
    return 14400.0


def pchip(xs, ys, x):
    """Monotone cubic Hermite interpolation (Fritsch-Carlson)."""
    n = len(xs)
    h = [xs[k + 1] - xs[k] for k in range(n - 1)]
    d = [(ys[k + 1] - ys[k]) / h[k] for k in range(n - 1)]
    m = [0.0] * n
    m[0], m[-1] = d[0], d[-1]
    for k in range(1, n - 1):
        if d[k - 1] * d[k] <= 0:
            m[k] = 0.0
        else:
            w1 = 2 * h[k] + h[k - 1]
            w2 = h[k] + 2 * h[k - 1]
            m[k] = (w1 + w2) / (w1 / d[k - 1] + w2 / d[k])
    for k in range(n - 1):
        if xs[k] <= x <= xs[k + 1]:
            t = (x - xs[k]) / h[k]
            h00 = 2 * t ** 3 - 3 * t ** 2 + 1
            h10 = t ** 3 - 2 * t ** 2 + t
            h01 = -2 * t ** 3 + 3 * t ** 2
            h11 = t ** 3 - t ** 2
            return h00 * ys[k] + h10 * h[k] * m[k] + h01 * ys[k + 1] + h11 * h[k] * m[k + 1]
    raise ValueError('outside the curve')


def loglog_time(points, current):
    """Melting time at a current by log-log interpolation of sorted points; 0 below."""
    if current < points[0][0]:
        return 0.0
    for (i0, t0), (i1, t1) in zip(points, points[1:]):
        if i0 <= current <= i1:
            f = (math.log(current) - math.log(i0)) / (math.log(i1) - math.log(i0))
            return math.exp(math.log(t0) + f * (math.log(t1) - math.log(t0)))
    return points[-1][1]


def gg_curve(inom):
    imin10, imax5, imin01, imax01 = GG_GATES[inom]
    tconv = conventional_time(inom)
    i10 = imin10 ** 0.6 * imax5 ** 0.4
    i5 = imin10 ** 0.35 * imax5 ** 0.65
    i01 = imin01 ** 0.7 * imax01 ** 0.3
    i001 = math.sqrt(1.6 * GG_I2T_MIN[inom] / 0.01)
    i0005 = i001 * math.sqrt(2)
    anchors = [(0.005, i0005), (0.01, i001), (0.1, i01), (5.0, i5), (10.0, i10),
               (tconv / 4, 1.6 * inom), (3 * tconv, 1.4 * inom)]
    xs = [math.log10(t) for t, _ in anchors]
    ys = [math.log10(i) for _, i in anchors]
    times = [3 * tconv, tconv / 4, 300, 100, 30, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01, 0.005]
    points = []
    for t in times:
        i = 10 ** pchip(xs, ys, math.log10(t))
        points.append((float(sig(i, 3)), t))
    check_gg(inom, points)
    return points


def check_gg(inom, points):
    """Stops when a curve leaves a zone permitted by IEC 60269-1."""
    imin10, imax5, imin01, imax01 = GG_GATES[inom]
    tconv = conventional_time(inom)
    for (i0, t0), (i1, t1) in zip(points, points[1:]):
        assert i1 > i0 and t1 < t0, (inom, 'curve not falling')
    t = lambda i: loglog_time(points, i)
    assert t(1.25 * inom) == 0 or t(1.25 * inom) >= tconv, (inom, 'Inf')
    assert 0 < t(1.6 * inom) <= tconv, (inom, 'If')
    assert t(imin10) >= 10, (inom, 'Imin 10 s')
    assert 0 < t(imax5) <= 5, (inom, 'Imax 5 s')
    assert t(imin01) >= 0.1, (inom, 'Imin 0.1 s')
    assert 0 < t(imax01) <= 0.1, (inom, 'Imax 0.1 s')
    i_at_001 = [i for i, tt in points if tt == 0.01][0]
    assert i_at_001 ** 2 * 0.01 >= GG_I2T_MIN[inom], (inom, 'I2t')


def fuse(inom):
    row = dict(Name='gG %d A' % inom, Shortname='%d A gG' % inom, Unom='0.4',
               Inom=str(inom), Threephase='FALSE')
    for k, (i, t) in enumerate(gg_curve(inom), start=1):
        row['I%d' % k] = sig(i, 3)
        row['T%d' % k] = sig(t, 3)
    row['Prefer'] = 'TRUE' if inom in (25, 100, 160, 250) else 'FALSE'
    row['Source'] = ('melting curve inside the zones of IEC 60269-1 Table 2 (conventional '
                     'currents, %s s) and Table 3 (gates), I2t at 0.01 s above the '
                     'minimum pre-arcing I2t; construction of the points: see README'
                     % dec(conventional_time(inom), 0))
    return row


FUSE_COLUMNS = ([('Name', ''), ('Shortname', ''), ('Unom', 'kV'), ('Inom', 'A'),
                 ('Threephase', '')]
                + [c for k in range(1, 17) for c in (('I%d' % k, 'A'), ('T%d' % k, 's'))]
                + [('Prefer', ''), ('Source', '')])


# ---------------------------------------------------------------- current protection

# Tripping curves of miniature circuit breakers in multiples of In. The points
# keep inside IEC 60898-1 Table 7: 1.13 In no trip within 1 h, 1.45 In trip
# within 1 h, 2.55 In trip within 1 s to 60 s (In <= 32 A) or 120 s, and the
# instantaneous range (B: 3 In to 5 In, C: 5 In to 10 In).
MCB_SHAPES = {
    'B': [(1.2, 7200), (1.45, 1200), (2.0, 100), (2.55, 25), (3.0, 12), (4.0, 5.5),
          (4.0, 0.015), (30.0, 0.005)],
    'C': [(1.2, 7200), (1.45, 1200), (2.0, 100), (2.55, 25), (3.0, 13), (4.0, 6),
          (5.0, 4), (7.0, 2.2), (7.0, 0.015), (50.0, 0.005)],
}
MCB_INSTANT = {'B': (3.0, 5.0), 'C': (5.0, 10.0)}


def mcb(curve, inom):
    pts = [(m * inom, t) for m, t in MCB_SHAPES[curve]]
    lo, hi = MCB_INSTANT[curve]
    t = lambda i: loglog_time(sorted(pts, key=lambda p: (p[0], -p[1])), i)
    assert t(1.13 * inom) == 0 or t(1.13 * inom) >= 3600
    assert 0 < t(1.45 * inom) <= 3600
    assert 1 <= t(2.55 * inom) <= (60 if inom <= 32 else 120)
    assert t(lo * inom) >= 0.1 and 0 < t(hi * inom) < 0.1
    row = dict(Name='MCB %s%d IEC 60898-1' % (curve, inom), Shortname='%s%d' % (curve, inom),
               Setting='0', Inom=str(inom))
    for k, (i, tt) in enumerate(pts, start=1):
        row['I%d' % k] = sig(i, 4)
        row['T%d' % k] = sig(tt, 3)
    row['Source'] = ('tripping curve inside the zones of IEC 60898-1 Table 7 (type %s); '
                     'shape typical for this construction, see README' % curve)
    return row


CURRENT_COLUMNS = ([('Name', ''), ('Shortname', ''), ('Setting', ''), ('Inom', 'A')]
                   + [c for k in range(1, 17) for c in (('I%d' % k, 'A'), ('T%d' % k, 's'))]
                   + [('I>', 'A'), ('T>', 's'), ('I>>', 'A'), ('T>>', 's'), ('I>>>', 'A'),
                      ('T>>>', 's'), ('Id', ''), ('Ilt', 'A'), ('Ist', 'A'), ('m', ''),
                      ('Alfa', ''), ('Uprop', ''), ('Toutput', 's'), ('Dropout', ''),
                      ('Treset', 's'), ('Resetmethod', ''), ('Prefer', ''), ('Source', '')])

RELAYS = [
    {'Name': 'MS relais DT 400/2000 A', 'Shortname': 'DT 400 A', 'Setting': '1',
     'I>': '400', 'T>': '0.5', 'I>>': '2000', 'T>>': '0.1', 'Dropout': '0.95', 'Treset': '0',
     'Toutput': '0',
     'Source': 'definite-time overcurrent setting typical for a 10 kV feeder (own example '
               'setting, not a standard value)'},
    {'Name': 'MS relais IEC SI 300 A TMS 0,1', 'Shortname': 'SI 300 A', 'Setting': '11',
     'I>': '300', 'I>>': '3000', 'T>>': '0.05', 'Id': '20', 'm': '0.1', 'Uprop': 'FALSE',
     'Dropout': '0.95', 'Treset': '0', 'Resetmethod': '0', 'Toutput': '0',
     'Source': 'IEC 60255-151 standard inverse curve; settings an own example for a '
               '10 kV feeder'},
    {'Name': 'ACB LSI 1600 A', 'Shortname': 'LSI 1600 A', 'Setting': '41', 'Inom': '1600',
     'I>': '1760', 'T>': '10', 'Ilt': '9600', 'Alfa': '2', 'I>>': '12800', 'T>>': '0.2',
     'Ist': '16000', 'I>>>': '24000', 'T>>>': '0.02', 'Dropout': '1', 'Toutput': '0',
     'Source': 'long-time/short-time/instantaneous trip unit of an IEC 60947-2 air circuit '
               'breaker, Ir 1600 A: pickup 1.1 Ir, tr 10 s at 6 Ir (I2t), Isd 8 Ir 0.2 s with '
               'I2t up to 10 Ir, Ii 15 Ir; typical settings'},
]


# ---------------------------------------------------------------- harmonics

HARMONIC_ORDERS = list(range(3, 50, 2))
HARMONIC_COLUMNS = ([('Name', '')] + [('I%d' % h, '%') for h in HARMONIC_ORDERS]
                    + [('Angle%d' % h, '°') for h in HARMONIC_ORDERS]
                    + [('Prefer', ''), ('Source', '')])


def spectrum(name, amplitudes, angles, source):
    row = {'Name': name, 'Prefer': 'FALSE', 'Source': source}
    for h, a in amplitudes.items():
        row['I%d' % h] = sig(a, 3)
    for h, a in angles.items():
        row['Angle%d' % h] = dec(a, 0)
    return row


def six_pulse():
    amp, ang = {}, {}
    for h in HARMONIC_ORDERS:
        if h % 6 in (1, 5):
            amp[h] = 100.0 / h
            ang[h] = 180 if h % 6 == 5 else 0
    return spectrum('6-pulsbrug (ideaal)', amp, ang,
                    'characteristic harmonics of an ideal six-pulse bridge, Ih = I1/h for '
                    'h = 6k +- 1, signs of the Fourier series (see README)')


def class_d():
    # IEC 61000-3-2 Table 3 (Class D): limits in mA per W; 3.85/h for 13 <= h <= 39.
    per_w = {3: 3.4, 5: 1.9, 7: 1.0, 9: 0.5, 11: 0.35}
    for h in range(13, 40, 2):
        per_w[h] = 3.85 / h
    i1 = 1000.0 / 230.0 / 0.97    # fundamental mA per W at 230 V, displacement factor 0.97
    amp = {h: v / i1 * 100 for h, v in per_w.items()}
    ang = {h: 0 for h in amp}
    return spectrum('Klasse D grens (IEC 61000-3-2)', amp, ang,
                    'IEC 61000-3-2 Table 3 class D limits per watt, related to the fundamental '
                    'of a 230 V load with displacement factor 0.97; angles of a current pulse '
                    'at the voltage peak (see README)')


def pv_inverter():
    amp = {3: 1.5, 5: 1.2, 7: 0.8, 9: 0.4, 11: 0.5, 13: 0.4, 17: 0.2, 19: 0.2}
    return spectrum('PV-omvormer (typisch)', amp, {},
                    'typical for a grid-tied PWM inverter at rated power (THD about 2.2 %), '
                    'well inside the IEC 61000-3-2 class A limits; angles unknown, 0')


# ---------------------------------------------------------------- harmonic norms

def en50160(h):
    odd_no3 = {5: 6, 7: 5, 11: 3.5, 13: 3, 17: 2, 19: 1.5, 23: 1.5, 25: 1.5}
    odd_3 = {3: 5, 9: 1.5, 15: 0.5, 21: 0.5}
    if h in odd_no3:
        return odd_no3[h]
    if h in odd_3:
        return odd_3[h]
    if h == 2:
        return 2
    if h == 4:
        return 1
    if h % 2 == 0 and 6 <= h <= 24:
        return 0.5
    return 0.0


def iec61000_2_2(h):
    if h % 2 == 0:
        return {2: 2.0, 4: 1.0, 6: 0.5, 8: 0.5}.get(h, 0.25 * 10 / h + 0.25)
    if h % 3 == 0:
        return {3: 5.0, 9: 1.5, 15: 0.4, 21: 0.3}.get(h, 0.2 if h <= 45 else 0.0)
    return {5: 6.0, 7: 5.0, 11: 3.5, 13: 3.0}.get(h, 2.27 * 17 / h - 0.27)


NORM_ORDERS = list(range(2, 51))
NORM_COLUMNS = ([('Name', ''), ('THDmaxLV', '%'), ('THDmaxMV', '%'), ('THDmaxHV', '%')]
                + [('Umax%s%d' % (lv, h), '%') for lv in ('LV', 'MV', 'HV') for h in NORM_ORDERS]
                + [('Source', '')])


def norm(name, thd_lv, thd_mv, level, source):
    row = {'Name': name, 'THDmaxLV': dec(thd_lv, 2), 'THDmaxMV': dec(thd_mv, 2),
           'THDmaxHV': '0', 'Source': source}
    for lv in ('LV', 'MV', 'HV'):
        for h in NORM_ORDERS:
            row['Umax%s%d' % (lv, h)] = dec(level(h), 2) if lv != 'HV' else '0'
    return row


# ---------------------------------------------------------------- line conductors

# EN 50182 (DIN 48204 sizes) aluminium conductors steel reinforced: outer
# diameter and steel core diameter (mm), DC resistance at 20 degC (Ohm/km),
# current rating (A, 35 degC air, 0.6 m/s wind, 80 degC conductor) and the
# voltage at which such a conductor is usually strung (kV).
ACSR = [
    ('Al/St 50/8', 9.6, 3.2, 0.5946, 170, 20),
    ('Al/St 95/15', 13.6, 5.01, 0.3058, 350, 20),
    ('Al/St 120/20', 15.5, 5.85, 0.2364, 410, 20),
    ('Al/St 150/25', 17.1, 6.3, 0.1939, 470, 110),
    ('Al/St 240/40', 21.9, 8.1, 0.1188, 645, 110),
]
LINE_COLUMNS = [('Name', ''), ('Unom', 'kV'), ('Inom', 'A'), ('R', 'Ohm/km'),
                ('Lint', 'mH/km'), ('D_ext', 'mm'), ('D_int', 'mm'), ('Source', '')]


def tube_lint(d_ext, d_int):
    """Internal inductance (mH/km) of a non-magnetic tube, mu_r = 1."""
    ro, ri = d_ext / 2, d_int / 2
    if ri == 0:
        f = 0.25
    else:
        f = (ri ** 4 * math.log(ro / ri) / (ro ** 2 - ri ** 2) ** 2
             - (3 * ri ** 2 - ro ** 2) / (4 * (ro ** 2 - ri ** 2)))
    return 0.2 * f


# ---------------------------------------------------------------- output

def write_sheet(filename, columns, rows, unit_row=True):
    path = os.path.join(OUT, filename)
    names = [c for c, _ in columns]
    for row in rows:
        unknown = set(row) - set(names)
        if unknown:
            sys.exit('%s: columns %s are not in the sheet' % (filename, sorted(unknown)))
    with open(path, 'w', encoding='utf-8', newline='') as out:
        writer = csv.writer(out, lineterminator='\n')
        writer.writerow(names)
        if unit_row:
            writer.writerow([u for _, u in columns])
        for row in rows:
            writer.writerow([row.get(c, '') for c in names])
    print('wrote', os.path.relpath(path, REPO), len(rows), 'rows')


def main():
    write_sheet('cable.csv', CABLE_COLUMNS,
                [lv_cable(*c) for c in LV_CABLES] + [mv_cable(*c) for c in MV_CABLES])
    write_sheet('trafo.csv', TRAFO_COLUMNS, [transformer(k) for k in sorted(TRAFO_TIER2)])
    write_sheet('fuse.csv', FUSE_COLUMNS, [fuse(i) for i in sorted(GG_GATES)])
    write_sheet('current.csv', CURRENT_COLUMNS,
                [mcb('B', 16), mcb('C', 16), mcb('C', 25), mcb('C', 40)] + RELAYS)
    write_sheet('harmonic.csv', HARMONIC_COLUMNS, [six_pulse(), class_d(), pv_inverter()])
    write_sheet('harmonic_norm.csv', NORM_COLUMNS, [
        norm('EN 50160', 8, 8, en50160,
             'EN 50160 Table 1 (LV) and the MV table of the same values: individual '
             'harmonic voltages up to order 25, THD 8 %; above 25 and HV: 0 (no test)'),
        norm('IEC 61000-2-2', 8, 8, iec61000_2_2,
             'IEC 61000-2-2 Table 1 compatibility levels (LV), also used for MV as in '
             'IEC 61000-2-12; THD 8 %; HV: 0 (no test)'),
    ])
    write_sheet('lineconductor.csv', LINE_COLUMNS, [
        {'Name': n, 'Unom': str(u), 'Inom': str(i), 'R': sig(r), 'Lint': sig(tube_lint(de, di)),
         'D_ext': dec(de, 2), 'D_int': dec(di, 2),
         'Source': 'EN 50182 / DIN 48204 (diameter, R20, rating); D_int = steel core; '
                   'Lint of the aluminium tube with mu_r = 1 (see README)'}
        for n, de, di, r, i, u in ACSR])


if __name__ == '__main__':
    main()
